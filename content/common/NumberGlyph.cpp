/*
 * Turns a number into an outline centred on its own bounding box, and sizes a padded hit area from
 * such an outline.
 */
#include "NumberGlyph.h"

#include <QFont>

#include <algorithm>

namespace zorvik {

QPainterPath NumberGlyph::path(int number, const NumberFace& face, double pixelSize)
{
    QFont font(face.family);
    font.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    font.setBold(face.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath text;
    text.addText(0, 0, font, QString::number(number));
    const QPointF centre = text.boundingRect().center();
    return text.translated(-centre);
}

QSizeF NumberGlyph::hitAreaFor(const QPainterPath& glyph)
{
    // A 5 by 9 outline is raised to the 12 by 15 minimum; a 20 by 18 one gets 24 by 22.
    const QRectF box = glyph.boundingRect();
    return QSizeF(std::max(12.0, box.width() + 4.0), std::max(15.0, box.height() + 4.0));
}

} // namespace zorvik
