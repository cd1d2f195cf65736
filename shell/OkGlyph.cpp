/*
 * Paints a green check mark on a transparent 18 by 18 image and returns it as an icon.
 */
#include "OkGlyph.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon OkGlyph::icon()
{
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7.0, 14.0);
    tick.lineTo(15.5, 4.0);
    // Drawn first and wider, leaving a dark rim of (3.2 - 1.6) / 2 = 0.8 pixels round the lighter
    // stroke.
    p.setPen(QPen(QColor(0, 100, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(0, 160, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}
