// Draws the application icon, the same in every episode: a magnifying lens over the green of
// the rules box, a hidden number showing through the glass.
//   icongen [--canvas N] OUTPUT.png
//   icongen --size N OUTPUT.png
// 30 × 30 pixels in at most 256 colours; the drawing is fixed, so every build writes the same file.
// With --canvas the drawing sits in the middle of a clear N × N square (N ≥ 30), for the desktop's
// icon theme, whose folders come in standard sizes. With --size the same drawing is made afresh at
// N × N pixels (the 30 × 30 drawing within a 32 × 32 square, scaled), so the large icons a
// software centre shows are drawn crisp at their own size instead of being blown up.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Paints the icon's 30 × 30 drawing in the painter's current coordinates.
void paintIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);

    // The field: the rules box's green, with a soft lighter band along the top.
    QPainterPath field;
    field.addRoundedRect(QRectF(0.5, 0.5, 29, 29), 5, 5);
    p.fillPath(field, QColor(0, 128, 0));
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.drawPath(field);

    // The handle, behind the rim.
    p.setPen(QPen(QColor(110, 70, 30), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.5, 19.5), QPointF(26.5, 26.5));

    // The glass, lighter than the field: the lens shows the picture brighter and bigger.
    const QPointF centre(12.5, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 220, 150));
    p.drawEllipse(centre, 8.5, 8.5);

    // A number seen through the glass: a bold "3" made of two open arcs.
    QPen digit(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(digit);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.0, 7.0, 7.0, 5.8), 160 * 16, -250 * 16);
    p.drawArc(QRectF(9.0, 12.2, 7.0, 6.0), 110 * 16, -250 * 16);

    // The rim and a glint.
    p.setPen(QPen(QColor(235, 235, 220), 2.0));
    p.drawEllipse(centre, 8.5, 8.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6.5, 6.5, 12, 12), 100 * 16, 60 * 16);
}

QImage drawIcon()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p);
    p.end();

    // 256 colours, a fixed palette order: no dithering, so the output does not vary.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// The drawing at size × size pixels, in full colour: the 30 × 30 drawing centred in a 32 × 32
// square, everything scaled by size / 32 before it is drawn.
QImage drawIconAt(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    p.translate(1, 1);
    paintIcon(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char* argv[])
{
    int canvas = 0;
    int size = 0;
    if (argc == 4 && std::strcmp(argv[1], "--canvas") == 0) {
        canvas = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    } else if (argc == 4 && std::strcmp(argv[1], "--size") == 0) {
        size = std::atoi(argv[2]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "icongen: --size takes 16 to 1024\n");
            return 2;
        }
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 || (canvas != 0 && (canvas < 30 || canvas > 512))) {
        std::fprintf(stderr, "usage: icongen [--canvas N | --size N] OUTPUT.png   (30 <= N <= 512)\n");
        return 2;
    }
    if (size != 0) {
        if (!drawIconAt(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    QImage icon = drawIcon();
    if (canvas != 0) {
        QImage square(canvas, canvas, QImage::Format_ARGB32);
        square.fill(Qt::transparent);
        QPainter p(&square);
        const int offset = (canvas - icon.width()) / 2;
        p.drawImage(offset, offset, icon);
        p.end();
        icon = square;
    }
    if (icon.colorCount() > 256 || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "icongen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
