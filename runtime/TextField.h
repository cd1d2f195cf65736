#pragma once

#include "InteractiveObject.h"
#include "RasterCache.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace rt {

// A box of text: one line in one font, size and colour, laid out with
// QTextLayout. The box is the object's area for the mouse and for its bounds; the
// text sits inside it with a 2 px gutter, as in the original player.
class TextField : public InteractiveObject {
public:
    enum class Align { Left, Center, Right };

    TextField();
    ~TextField() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);

    const QString& fontFamily() const { return family_; }
    void setFontFamily(const QString& family);
    double fontSize() const { return size_; }
    void setFontSize(double pixels);
    bool bold() const { return bold_; }
    void setBold(bool v);
    QColor textColor() const { return color_; }
    void setTextColor(QColor c)
    {
        color_ = c;
        ++revision_;
    }
    Align align() const { return align_; }
    void setAlign(Align a);
    // Changes whenever what the field shows does.
    std::uint64_t revision() const { return revision_; }
    RasterCache& rasterCache() const { return cache_; }

    // The box, from the object's origin.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double w, double h);

    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }

    static constexpr double kGutter = 2.0;

    QFont font() const;
    // The laid-out glyphs and where the line starts in the object's space.
    const std::vector<QGlyphRun>& glyphRuns() const;
    // The same glyphs as one outline (from textOrigin()), for drawing under turns
    // and skews, where glyph images cannot be cached.
    const QPainterPath& outline() const;
    QPointF textOrigin() const;
    double textWidth() const;

    QRectF localBounds() const override { return QRectF(0, 0, boxWidth_, boxHeight_); }
    bool coversLocal(const QPointF& p) const override { return localBounds().contains(p); }

protected:
    void invalidateLayout();

private:
    void layout() const;

    QString text_;
    QString family_ = QStringLiteral("DejaVu Sans");
    double size_ = 12;
    bool bold_ = false;
    QColor color_ = Qt::black;
    Align align_ = Align::Left;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool selectable_ = true;

    mutable bool laidOut_ = false;
    mutable std::vector<QGlyphRun> runs_;
    mutable double lineWidth_ = 0;
    mutable double ascent_ = 0;
    mutable std::optional<QPainterPath> outline_;
    std::uint64_t revision_ = 0;
    mutable RasterCache cache_;
};

}  // namespace rt
