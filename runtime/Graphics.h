#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;

// The vector drawing of a Shape or Sprite: filled paths (solid, linear or radial
// gradient) and strokes, built with pen-style calls. Fills use the even-odd rule,
// so a circle drawn inside a circle in one fill leaves a hole.
class Graphics {
public:
    enum class GradientType { Linear, Radial };

    struct Fill {
        enum class Kind { None, Solid, LinearGradient, RadialGradient };
        Kind kind = Kind::None;
        QColor color;                                // solid
        std::vector<std::pair<double, QColor>> stops;  // gradient: position 0..1, colour
        QTransform matrix;                           // gradient box: maps −819.2..819.2 to the shape
        bool operator==(const Fill&) const = default;
    };
    struct Stroke {
        double thickness = -1;  // < 0: no stroke; 0: a hairline one device pixel wide
        QColor color;
        bool present() const { return thickness >= 0; }
    };
    struct Element {
        QPainterPath path;
        Fill fill;
        Stroke stroke;
        mutable std::optional<QPainterPath> strokeOutline;  // for hit-testing strokes
    };

    void clear();
    void beginFill(QRgb rgb, double alpha = 1.0);
    // ratios 0..255 as the colours' positions along the gradient.
    void beginGradientFill(GradientType type, const std::vector<QRgb>& colors, const std::vector<double>& alphas,
                           const std::vector<double>& ratios, const QTransform& matrix);
    void lineStyle(double thickness = -1, QRgb rgb = 0, double alpha = 1.0);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    // The gradient box for a w × h area at (tx, ty), turned by rotation radians.
    static QTransform gradientBox(double w, double h, double rotation = 0, double tx = 0, double ty = 0);

    const std::vector<Element>& elements() const;
    bool empty() const { return elements().empty(); }
    QRectF bounds() const;
    // Inside a fill (of any alpha, fully transparent included) or on a stroke.
    bool hitTest(const QPointF& local) const;
    // The filled area, as a mask uses it.
    QPainterPath fillArea() const;
    // Changes whenever the drawing does.
    std::uint64_t revision() const { return revision_; }
    // A hash of what is drawn (paths, fills, strokes): two drawings of the same content
    // have the same, whatever objects hold them.
    std::uint64_t contentHash() const;

    // The object showing this drawing, told of every change to it.
    void setOwner(DisplayObject* owner) { owner_ = owner; }

private:
    void flush();
    void ensureStarted();
    void touched();

    DisplayObject* owner_ = nullptr;
    mutable std::vector<Element> elements_;
    mutable Element current_;
    mutable bool open_ = false;
    mutable std::optional<QRectF> bounds_;
    mutable std::uint64_t revision_ = 0;
    mutable std::uint64_t hash_ = 0;
    mutable std::uint64_t hashedRevision_ = ~0ull;
};

}  // namespace rt
