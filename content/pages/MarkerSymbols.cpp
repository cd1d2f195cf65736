#include "MarkerSymbols.h"

#include "SymbolKit.h"

#include <MovieClip.h>
#include <Shape.h>

#include <QtMath>

namespace zorvik {

namespace {

constexpr int kDots = 18;

void defineCorrectHit(SymbolKit& kit)
{
    const double fieldScale = kit.layout.game.markerDigitScale;
    auto text = kit.text;
    kit.library.define("correctHit", [text, fieldScale] {
        auto c = std::make_shared<rt::MovieClip>();
        auto disc = std::make_shared<rt::Shape>();
        disc->graphics().beginFill(0xffffff, 0.0);
        disc->graphics().drawCircle(0, 0, 11.3);
        disc->graphics().endFill();
        // A pale ground inside the frame keeps the black number readable on the bar. It stands
        // in for a glow round the text: twenty glowing markers would cost twenty offscreen
        // layers in every frame of play.
        disc->graphics().beginFill(0xffffff, 0.45);
        disc->graphics().drawRoundRect(-11.0, -10.55, 22.05, 22.0, 2, 2);
        disc->graphics().endFill();
        c->addChild(disc);

        auto hitbox = text->field({QStringLiteral("bold serif"), 20, 0xff000000}, QSizeF(24.2, 26.15),
                                 rt::TextField::Align::Center, QStringLiteral("88"));
        hitbox->setName("hitbox");
        hitbox->setEmbeddedGlyphs(QStringLiteral("0123456789.:"));
        // The digits stand in the middle of the frame's opening, whatever the face's ascent
        // and descent make of the box round them.
        const QPointF opening(0.025, 0.45);
        const QPointF ink = hitbox->inkBounds().center();
        hitbox->setMatrix(fieldScale, 0, 0, fieldScale, opening.x() - fieldScale * ink.x(),
                          opening.y() - fieldScale * ink.y());
        c->addChild(hitbox);

        auto frame = std::make_shared<rt::Shape>();
        auto& g = frame->graphics();
        g.beginFill(0xffffff, 1.0);
        g.drawRoundRect(-12.45, -12.0, 24.95, 24.9, 3, 3);
        g.drawRoundRect(-11.0, -10.55, 22.05, 22.0, 2, 2);
        g.endFill();
        c->addChild(frame);
        return c;
    });
}

void defineWhitmsg(SymbolKit& kit)
{
    auto text = kit.text;
    kit.library.define("whitmsg", [text] {
        auto c = std::make_shared<rt::MovieClip>();
        auto label = text->label(QStringLiteral("-100"), {QStringLiteral("Arial Black"), 18, 0xffffffff}, TextAnchor::Centre);
        label->setFilters({rt::Filter::glow(Qt::black, 3, 2)});
        c->addChild(label);
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
        return c;
    });
}

// A dot lights for frames 2 and 3 and, dimming on frame 4, hands the light to the next dot
// while its ring is shown; hiding the ring lets the running dot finish and ends the chase.
void defineLoadCircle(SymbolKit& kit)
{
    kit.library.define("loadCircle.disc", [] {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0xffffff, 1.0);
        s->graphics().drawCircle(0, 0, 6.5);
        s->graphics().endFill();
        return s;
    });
    auto def = kit.clip("loadCircle", 4);
    for (int f = 1; f <= 4; ++f) {
        rt::Placement disc;
        disc.depth = 1;
        disc.symbol = "loadCircle.disc";
        disc.colorTransform.alphaMultiplier = (f == 2 || f == 3) ? 1.0 : 77.0 / 255.0;
        def->place(f, disc);
    }
    def->setScript(1, [](rt::MovieClip& c) { c.stop(); });
    def->setScript(4, [](rt::MovieClip& c) {
        c.stop();
        int k = QString::fromStdString(c.name()).mid(1).toInt();
        if (k >= kDots)
            k = 0;
        auto* ring = c.parent();
        if (ring && ring->visible()) {
            if (auto* next = dynamic_cast<rt::MovieClip*>(ring->getChildByName("c" + std::to_string(k + 1))))
                next->gotoAndPlay(2);
        }
    });
}

void defineCLoader(SymbolKit& kit)
{
    auto def = kit.clip("cLoader", 2);
    const double scale = 0.3277;
    const QPointF top(0.5, -17.05);
    for (int k = 1; k <= kDots; ++k) {
        const double angle = qDegreesToRadians(double(k - 1) * 20.0);
        const double c = std::cos(angle), s = std::sin(angle);
        rt::Placement p;
        p.depth = k;
        p.symbol = "loadCircle";
        p.name = "c" + std::to_string(k);
        // Clockwise from the top (y grows downwards), each dot turned with its place.
        p.matrix = QTransform(scale * c, scale * s, -scale * s, scale * c, top.x() * c - top.y() * s,
                              top.x() * s + top.y() * c);
        def->place(1, p);
    }
    def->setScript(1, [](rt::MovieClip& c) { c.stop(); });
}

} // namespace

void MarkerSymbols::define(SymbolKit& kit)
{
    defineCorrectHit(kit);
    defineWhitmsg(kit);
    defineLoadCircle(kit);
    defineCLoader(kit);
}

} // namespace zorvik
