#include "AngledLabel.h"

#include <QFontMetricsF>
#include <QPainter>

AngledLabel::AngledLabel(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_textColour(Qt::black)
{
    // Clicks fall through to the window beneath: the label has no action.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void AngledLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    const QFontMetricsF fm(font());
    const double textWidth = fm.horizontalAdvance(m_caption);
    // The turned text, shadow included, is centred in the label's box.
    const QPointF centre((width() - m_shadowSize) / 2.0, (height() - m_shadowSize) / 2.0);
    const QPointF baseline(-textWidth / 2, (fm.ascent() - fm.descent()) / 2);

    auto drawAt = [&](QPointF offset, const QColor& colour) {
        p.save();
        p.translate(centre + offset);
        p.rotate(-m_angle);  // Qt turns clockwise for a positive angle
        p.setPen(colour);
        p.drawText(baseline, m_caption);
        p.restore();
    };
    if (m_shadowSize > 0)
        drawAt(QPointF(m_shadowSize, m_shadowSize), m_shadowColour);
    drawAt(QPointF(0, 0), m_textColour);
}
