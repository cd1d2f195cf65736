#pragma once

#include "Scenery.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvik::art {

// What a surface is made of. The compositor gives each material its own fine relief (bark
// grooves, stone grain, sand ripples, the weave of cloth) and its own sheen, so that a shape
// reads as what it is under the lens without the painter drawing that texture by hand.
enum class Material : std::uint8_t {
    Plain,     // no texture of its own: skin, painted signs, flat colour
    Bark,      // vertical grooves
    Wood,      // planks and beams: fine grain along x
    Stone,     // rough grain with a few cracks
    Brick,     // fine, porous
    Plaster,   // a faint, even roughness
    Sand,      // soft ripples along x
    Snow,      // soft bumps and glints
    Ice,       // smooth, glossy, a few cracks
    Water,     // horizontal waves, glossy
    Foliage,   // small round bumps
    Grass,     // thin vertical strokes
    Cloth,     // a fine weave
    Metal,     // smooth, sharp highlights
    Glass,     // smooth, the sharpest highlights
    Fur,       // short soft strands
    Coral,     // pores
    Straw,     // long strands along y
    Count
};

// The scene's one light. Screen space: x to the right, y downwards, z towards the viewer.
struct Light {
    QVector3D toLight = QVector3D(-0.55f, -0.62f, 0.56f).normalized();   // from the upper left
    QColor sun = QColor(255, 244, 224);
    double sunStrength = 0.85;
    QColor ambient = QColor(150, 172, 205);   // the sky's light in the shadows
    double ambientStrength = 0.42;
    QColor haze = QColor(190, 210, 230);       // the colour far things fade into
    // How long the shadow of a height of one stage pixel is, in stage pixels on the ground.
    double shadowLength = 1.1;
    double shadowDarkness = 0.55;   // share of the sun a shadowed surface loses
    double occlusion = 0.5;          // how dark creases and feet of objects get
};

// How a layer sits in the scene.
struct LayerStyle {
    double haze = 0;          // 0 near … 1 all haze (atmospheric depth)
    double reliefScale = 1;   // far layers read flatter
    // A shadow the whole layer throws on what lies behind it (leaves over a wall, a tree
    // before the hills): its strength (0 none), its offset along the light in stage pixels
    // and its softness (blur radius, stage pixels).
    double dropShadow = 0;
    double dropOffset = 6;
    double dropSoftness = 4;
};

// How a shape bulges towards the viewer.
struct Relief {
    enum class Profile {
        Flat,    // the whole shape at `height`
        Round,   // a rim `bevel` wide rounds from `base` up to `height` (a pillow; a tube when
                 // `bevel` is half the shape's width)
        Dome,    // a cheap radial dome over the shape's box, for thousands of small things
        Keep     // the relief beneath is kept: paint colour and material only
    };
    Profile profile = Profile::Round;
    double height = 4;   // stage pixels towards the viewer at the crest
    double bevel = 3;    // stage pixels (Round)
    double base = 0;     // height at the outline

    static Relief flat(double h) { return {Profile::Flat, h, 0, h}; }
    static Relief round(double h, double bevel, double base = 0) { return {Profile::Round, h, bevel, base}; }
    static Relief dome(double h, double base = 0) { return {Profile::Dome, h, 0, base}; }
    static Relief keep() { return {Profile::Keep, 0, 0, 0}; }
};

class LitCanvas;

// One depth layer of a lit picture: colour, relief and material painted shape by shape in
// stage pixels; lit, shadowed and hazed as one when the next layer begins.
class LitLayer {
public:
    // A shape of one colour (or a gradient brush) and material.
    void fill(const QPainterPath& path, const QBrush& colour, Material material, const Relief& relief = {});
    // A stroke as a tube (branches, ropes, stems): round across its width, `height` at its crest.
    void stroke(const QPainterPath& path, double width, const QBrush& colour, Material material, double height,
                Qt::PenCapStyle cap = Qt::RoundCap, double base = 0);
    // Colour only, over what is there (stripes, markings, a painted sign): relief and material kept.
    void paint(const QPainterPath& path, const QBrush& colour);
    // Cuts into the relief (mortar, planks' joints, a window's recess) or raises it: adds
    // `delta` stage pixels inside `path` (the last carve at a point holds; a later fill clears it).
    void carve(const QPainterPath& path, double delta);
    // A soft dark pool where an object meets the ground; paint it before the object.
    void contactShadow(QPointF centre, double rx, double ry, double strength = 0.5);
    // A soft dark or light pool of any colour (alpha in the colour), colour only.
    void pool(QPointF centre, double rx, double ry, const QColor& colour);

    // Raw access for the rare shape the calls above do not cover. The relief painter takes
    // colours from reliefColour().
    QPainter& colourPainter() { return colour_; }
    QPainter& reliefPainter() { return relief_; }
    QPainter& materialPainter() { return material_; }
    static QColor reliefColour(double height);
    static QColor materialColour(Material material);
    static QColor offsetColour(double delta);

    const LayerStyle& style() const { return style_; }

private:
    friend class LitCanvas;
    LitLayer(int width, int height, double density, const LayerStyle& style);
    void end();

    double density_;
    LayerStyle style_;
    QImage colourImage_;     // premultiplied ARGB
    QImage reliefImage_;     // 16 bits a channel, red holds the height
    QImage materialImage_;   // red holds the material, painted without antialiasing
    QImage offsetImage_;     // carved depth, 16 bits about a middle grey
    QPainter colour_;
    QPainter relief_;
    QPainter material_;
    QPainter offset_;
};

// A picture painted as lit depth layers over an unlit backdrop: every shape gets one light
// direction, shading from its relief, shadows cast within its layer and onto the layers behind,
// occlusion in creases and at feet, its material's fine texture and the haze of its depth.
//
//   LitCanvas canvas(scenery, light);
//   canvas.backdrop().fillRect(...);            // sky, unlit
//   auto& hills = canvas.layer({.haze = 0.5});  // far
//   hills.fill(ridge, colour, Material::Stone, Relief::round(20, 30));
//   auto& near = canvas.layer({});              // lights and lays `hills` down first
//   ...
//   canvas.finish();                            // or let it go out of scope
//
// A layer's reference stays valid until the next layer() or finish(). The Scenery's own painter
// is suspended while the canvas lives and resumes afterwards.
class LitCanvas {
public:
    LitCanvas(Scenery& scenery, const Light& light);
    ~LitCanvas();
    LitCanvas(const LitCanvas&) = delete;
    LitCanvas& operator=(const LitCanvas&) = delete;

    // Unlit painting straight onto the picture (sky, glows, light shafts, a glow on water),
    // in stage pixels, between layers. Valid until the next layer() or finish().
    QPainter& backdrop();
    LitLayer& layer(const LayerStyle& style = {});
    void finish();

    const Light& light() const { return light_; }
    double width() const { return width_; }
    double height() const { return height_; }
    SeededRandom& rng() { return scenery_.rng(); }

private:
    void composite(LitLayer& layer);
    void endBackdrop();

    Scenery& scenery_;
    QImage& image_;
    Light light_;
    double density_;
    double width_, height_;
    std::unique_ptr<LitLayer> current_;
    std::unique_ptr<QPainter> backdrop_;
    bool finished_ = false;
};

} // namespace zorvik::art
