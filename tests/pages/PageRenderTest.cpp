#include "EpisodePages.h"

#include "LensClip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>

#include <Library.h>
#include <Stage.h>
#include <TextField.h>

namespace {

const QSize kWindow(1310, 1011);

// The pictures are for people to look at: the quickest deflate level keeps writing them from
// taking most of the test's time.
bool writePng(const QImage& image, const QString& file)
{
    return image.save(file, "PNG", 80);
}

QColor pixelAt(EpisodePages& pages, const QImage& image, QPointF stagePoint)
{
    const QPointF d = pages.player().stage().viewTransform(QSizeF(kWindow)).map(stagePoint);
    return image.pixelColor(d.toPoint());
}

// Pixels near a stage point (a square of `radius` stage px) that are nearly white.
int whitePixelsNear(EpisodePages& pages, const QImage& image, QPointF stagePoint, double radius)
{
    const QRectF box = pages.player().stage().viewTransform(QSizeF(kWindow))
                           .mapRect(QRectF(stagePoint - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    int n = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 230 && c.green() > 230 && c.blue() > 230;
        }
    }
    return n;
}

QImage renderPage(EpisodePages& pages, const std::string& label)
{
    pages.show(label);
    pages.tick(2);
    return pages.player().render(kWindow);
}

// The loading box as the preloader shows it, half loaded.
TEST(PageRender, LoadingBoxHalfway)
{
    EpisodePages pages(5);
    pages.player().player().runHandler([&] {
        auto box = pages.player().player().library().create("LoadingBox");
        box->setName("box");
        pages.root().addChild(box);
    });
    pages.player().player().runHandler([&] { pages.findAs<rt::MovieClip>("box.loadBar_mc")->gotoAndStop(81); });
    pages.tick(30);
    const QImage image = pages.player().render(kWindow);
    writePng(image, QStringLiteral(PAGES_RENDER_DIR "/loadingbox.png"));
    // Half the ring is lit (to the right of its centre), half is not.
    const QPointF centre = pages.find("box.loadBar_mc")->localToGlobal(QPointF(0, 0));
    const QColor lit = pixelAt(pages, image, centre + QPointF(35, 0));
    const QColor unlit = pixelAt(pages, image, centre - QPointF(35, 0));
    EXPECT_GT(lit.red(), 200);
    EXPECT_LT(unlit.red(), 200);

    // The lion's mane is whole where its tufts overlap (between two tufts, outside the face).
    const auto* lion = pages.findAs<rt::Container>("box.lion_mc");
    const rt::DisplayObject* head = lion->children().back().get();
    for (int k = 0; k < 14; ++k) {
        const double a = 2 * M_PI * (k + 0.5) / 14.0;
        const QColor mane = pixelAt(pages, image, head->localToGlobal(QPointF(std::cos(a) * 85, std::sin(a) * 85)));
        EXPECT_TRUE(mane.red() > 150 && mane.blue() < 100) << "between tufts " << k << " and " << k + 1 << ": "
                                                           << mane.name().toStdString();
    }
}

} // namespace

// Each page of every episode at the game window's size, written out to be looked at.
TEST(PageRender, WritesEveryPageOfEveryEpisode)
{
    QDir().mkpath(QStringLiteral(PAGES_RENDER_DIR));
    for (int episode : EpisodePages::episodes()) {
        EpisodePages pages(episode);
        for (const char* label : {"startpage", "aboutGame", "gameover"}) {
            const QImage image = renderPage(pages, label);
            if (std::string(label) == "gameover") {
                // As the page's controller opens it: no message, the wait panel shrunk away.
                pages.find("gPage.msgBox_mc")->setVisible(false);
                pages.find("gPage.serverMsg")->setScaleX(0);
                pages.find("gPage.serverMsg")->setScaleY(0);
                pages.showFeedTitles(EpisodePages::longFeedTitles());
                const QImage over = pages.player().render(kWindow);
                writePng(over, QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover.png").arg(episode));
                // The white labels of the buttons stand out of their dark plates.
                const QPointF submit = pages.find("gPage.submit_btn")->localToGlobal(QPointF(0, 0));
                EXPECT_GT(whitePixelsNear(pages, over, submit, 8), 20) << "episode " << episode;
                pages.find("gPage.msgBox_mc")->setVisible(true);
                pages.findAs<rt::TextField>("gPage.msgBox_mc.msg_txt")->setText(QStringLiteral("Enter your name"));
                writePng(pages.player().render(kWindow), QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover-message.png").arg(episode));
                pages.find("gPage.msgBox_mc")->setVisible(false);
                pages.find("gPage.serverMsg")->setScaleX(1);
                pages.find("gPage.serverMsg")->setScaleY(1);
                writePng(pages.player().render(kWindow), QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover-wait.png").arg(episode));
                continue;
            }
            ASSERT_EQ(image.size(), kWindow);
            const QString file = QStringLiteral(PAGES_RENDER_DIR "/ep%1-%2.png").arg(episode).arg(QLatin1String(label));
            EXPECT_TRUE(writePng(image, file));
        }
        pages.setUpLevel(1, QPointF(150, 380));
        pages.tick(1);
        const QImage game = pages.player().render(kWindow);
        writePng(game, QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage.png").arg(episode));
        // The status bar: red, or teal where the layout says so.
        const QColor bar = pixelAt(pages, game, QPointF(448, 494));
        if (EpisodePages::symbols(episode).layout.game.bar == zorvik::GamePageLayout::Bar::Teal)
            EXPECT_TRUE(bar.green() > bar.red() + 40 && bar.blue() > bar.red() + 40) << bar.name().toStdString();
        else
            EXPECT_TRUE(bar.red() > bar.green() + 60 && bar.red() > bar.blue() + 60) << bar.name().toStdString();
        // The banners in mid-stage, the tip and the found animation.
        pages.find("levelmsg")->setY(150);
        pages.find("nxlevelmsg")->setX(375);
        pages.find("nxlevelmsg")->setY(330);
        if (auto* instructions = pages.find("instrMsg")) {
            instructions->setScaleX(1);
            instructions->setScaleY(1);
            instructions->setY(60);
        }
        pages.find("tipMsg")->setVisible(true);
        pages.findAs<rt::TextField>("tipMsg.text_txt")->setText(QStringLiteral("WalkThrough"));
        pages.find("tipMsg")->setX(480);
        pages.find("tipMsg")->setY(470);
        pages.find("tipMsg")->setScaleX(100 / 150.45);
        auto* lens = pages.findAs<zorvik::LensClip>("lens");
        lens->setId(7);
        pages.player().player().runHandler([lens] { lens->gotoAndStop(2); });
        pages.tick(4);
        {
            // The lens close up, mid-way through its found animation.
            const QRectF around = pages.player().stage().viewTransform(QSizeF(kWindow)).mapRect(QRectF(70, 300, 180, 180));
            pages.player().render(kWindow).copy(around.toRect()).save(
                QStringLiteral(PAGES_RENDER_DIR "/ep%1-lens-found.png").arg(episode));
        }
        pages.tick(1);
        writePng(pages.player().render(kWindow), QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage-banners.png").arg(episode));
        pages.find("pauseBg")->setVisible(true);
        const QImage paused = pages.player().render(kWindow);
        writePng(paused, QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage-paused.png").arg(episode));
        // The veil darkens the whole stage, the bar included.
        for (QPointF p : {QPointF(20, 20), QPointF(630, 20), QPointF(300, 494), QPointF(20, 480)})
            EXPECT_LT(qGray(pixelAt(pages, paused, p).rgb()), 60) << "episode " << episode;
    }
}
