/*
 * Registers, for each scene in the package, the symbols it is built from and then the "bg" clip of
 * its level that places them. Drawings are registered as functions that make an instance when
 * called, so they capture copies of their values instead of references into the package. Parts and
 * placements meet only through symbol names, which both sides must spell alike.
 */
#include "SceneSymbols.h"

#include "EpisodeMovie.h"
#include "NumberGlyph.h"
#include "ShapePath.h"
#include "SymbolKit.h"

#include <MovieClip.h>
#include <Shape.h>

#include <string>

namespace zorvik {

namespace {

// Used both to register a number and to place it, so the two names agree: level 2, number 7 gives
// "scene2.number7".
std::string numberSymbol(int level, int number)
{
    return "scene" + std::to_string(level) + ".number" + std::to_string(number);
}

// Anything but Glow becomes a blur, so a caller must leave out Kind::None first, as defineScene
// does.
rt::Filter filterOf(const NumberFilter& f)
{
    if (f.kind == NumberFilter::Kind::Glow)
        return rt::Filter::glow(f.color, f.blur, f.strength);
    return rt::Filter::blur(f.blur, f.blur);
}

void defineNumber(SymbolKit& kit, int level, const HiddenNumber& n)
{
    const std::string name = numberSymbol(level, n.number);
    const NumberFace face = kit.movie.package().numberFace;

    const QSizeF area = n.hitArea;
    kit.library.define(name + ".hit", [area] {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0x000000, 0.0);
        // Centred on the origin: a 40 × 30 area runs from -20 to 20 and from -15 to 15, so the
        // scene's matrix turns and scales it about its middle.
        s->graphics().drawRect(-area.width() / 2, -area.height() / 2, area.width(), area.height());
        s->graphics().endFill();
        return s;
    });
    // The outline is made once; every instance shares its drawing.
    const QPainterPath glyph = NumberGlyph::path(n.number, face, n.fontSize);
    kit.library.define(name + ".glyph", [glyph] {
        auto inner = std::make_shared<rt::MovieClip>();
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0x202020, 1.0);
        ShapePath::append(s->graphics(), glyph);
        s->graphics().endFill();
        inner->addChild(s);
        return inner;
    });

    // Frame 1 is the resting number and frame f takes entry f - 2: with 10 entries there are 11
    // frames, frame 2 reads entry 0 and frame 11 entry 9. The list needs at least one entry, or
    // the resting frame and the hiding frame would be the same.
    const int frames = 1 + int(n.frames.size());
    auto def = kit.clip(name, frames);
    rt::Placement hit;
    hit.depth = 1;
    hit.symbol = name + ".hit";
    // One placement spans all frames, so the hit area keeps its size while the outline above it
    // changes.
    def->place(1, frames, hit);
    for (int f = 1; f <= frames; ++f) {
        rt::Placement number;
        number.depth = 2;
        number.symbol = name + ".glyph";
        if (f > 1) {
            const VanishFrame& v = n.frames[size_t(f - 2)];
            number.matrix = QTransform::fromScale(v.scale, v.scale);
            number.colorTransform.alphaMultiplier = v.alpha;
        }
        def->place(f, number);
    }
    def->setScript(1, [](rt::MovieClip& c) { c.stop(); });
    def->setScript(frames, [](rt::MovieClip& c) {
        c.stop();
        c.setVisible(false);
    });
}

void defineScene(SymbolKit& kit, const Scene& scene)
{
    const int level = scene.level;
    const std::string prefix = "scene" + std::to_string(level);

    const QRectF area = scene.clickArea;
    kit.library.define(prefix + ".stage_mc", [area] {
        auto c = std::make_shared<rt::MovieClip>();
        c->graphics().beginFill(0xffffff, 0.0);
        c->graphics().drawRect(area.x(), area.y(), area.width(), area.height());
        c->graphics().endFill();
        return c;
    });
    kit.library.defineBitmap(prefix + ".picture", kit.movie.pictureDecoder(EpisodeMovie::levelPictureEntry(level)),
                             EpisodeMovie::kPictureDensity);

    for (const HiddenNumber& n : scene.numbers)
        defineNumber(kit, level, n);

    auto def = kit.clip("bg" + std::to_string(level), 1);
    rt::Placement click;
    click.depth = 1;
    click.symbol = prefix + ".stage_mc";
    click.name = "stage_mc";
    def->place(1, click);
    rt::Placement picture;
    picture.depth = 2;
    picture.symbol = prefix + ".picture";
    def->place(1, picture);
    // Depths 1 and 2 belong to the click area and the picture; numbers start at 3, and where two
    // overlap the later one in the list is on top.
    int depth = 3;
    for (const HiddenNumber& n : scene.numbers) {
        rt::Placement p;
        p.depth = depth++;
        p.symbol = numberSymbol(level, n.number);
        p.name = n.name().toStdString();
        p.matrix = n.placement;
        p.colorTransform = rt::ColorTransform::tint(n.tint.red(), n.tint.green(), n.tint.blue());
        if (n.filter.kind != NumberFilter::Kind::None)
            p.filters.push_back(filterOf(n.filter));
        def->place(1, p);
    }
}

} // namespace

void SceneSymbols::define(SymbolKit& kit)
{
    for (const Scene& scene : kit.movie.package().scenes)
        defineScene(kit, scene);
}

} // namespace zorvik
