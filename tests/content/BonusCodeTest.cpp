#include "ArtGenerator.h"
#include "LabColour.h"

#include <gtest/gtest.h>

#include <QImage>

using zorvik::LabColour;
using zorvik::art::ArtGenerator;

// A bonus code is lettered in a colour close to the ground it stands on: as far from it as a
// well hidden number, whether the ground is dark, light, saturated or striped; less on plain
// ground, where a little difference already shows, than on busy ground.
TEST(BonusCode, LetteringStaysCloseToItsGroundWhateverTheGround)
{
    struct Case { const char* name; QColor a, b; };   // ground of two colours in stripes
    const Case cases[] = {
        {"night", QColor(10, 12, 30), QColor(10, 12, 30)},
        {"snow", QColor(250, 252, 255), QColor(235, 240, 250)},
        {"grass", QColor(70, 140, 40), QColor(60, 120, 35)},
        {"sand", QColor(230, 200, 140), QColor(200, 170, 110)},
        {"red awning", QColor(220, 30, 30), QColor(220, 30, 30)},
        {"black", QColor(0, 0, 0), QColor(0, 0, 0)},
        {"white", QColor(255, 255, 255), QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage ground(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                ground.setPixelColor(x, y, (x / 3) % 2 ? c.a : c.b);
        const QColor mean((c.a.red() + c.b.red()) / 2, (c.a.green() + c.b.green()) / 2, (c.a.blue() + c.b.blue()) / 2);
        const QColor lettering = ArtGenerator::letteringColour(ground, QRectF(10, 10, 60, 12));
        const double contrast = LabColour::deltaE(lettering, mean);
        EXPECT_GE(contrast, 5.0) << "unreadable";
        EXPECT_LE(contrast, 11.0) << "seen at a glance";
    }

    QImage plain(200, 100, QImage::Format_RGB32), busy(200, 100, QImage::Format_RGB32);
    plain.fill(QColor(120, 160, 200));
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x)
            busy.setPixelColor(x, y, ((x / 3) + (y / 3)) % 2 ? QColor(100, 150, 200) : QColor(140, 170, 200));
    const QRectF area(10, 10, 60, 12);
    EXPECT_LT(LabColour::deltaE(ArtGenerator::letteringColour(plain, area), QColor(120, 160, 200)),
              LabColour::deltaE(ArtGenerator::letteringColour(busy, area), QColor(120, 160, 200)))
        << "busy ground needs the stronger lettering";
}
