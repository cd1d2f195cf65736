/*
 * Draws button faces as vector sprites and assembles them into buttons with up, over and down
 * states. glossy() and title() follow the same path: a helper draws the face afresh for each
 * state, pulse() wraps the over face in a looping clip, and scaled() shrinks the down face.
 * Everything is drawn around (0, 0), so scaling a face keeps it centred. The hit rectangle is
 * separate from the faces and stays the same size in all states.
 */
#include "ButtonArt.h"

#include <SimpleButton.h>
#include "TextMaker.h"

#include <MovieClip.h>
#include <Shape.h>

#include <cmath>

namespace zorvik {

namespace {

std::shared_ptr<rt::Sprite> glossyPlate(const TextMaker& text, QSizeF size, const QString& label, double labelSize)
{
    const double w = size.width(), h = size.height();
    // The radius is capped at half the height, so a 12 px plate gets 6 instead of 8.
    // drawRoundRect() takes corner diameters, hence r * 2 below.
    const double r = std::min(8.0, h / 2);
    auto plate = std::make_shared<rt::Sprite>();
    auto& g = plate->graphics();
    g.lineStyle(1, 0x33ddff, 1.0);
    g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x2a6fd6, 0x0b1f4a, 0x000000}, {1, 1, 1}, {0, 150, 255},
                        rt::Graphics::gradientBox(w, h, M_PI / 2, -w / 2, -h / 2));
    g.drawRoundRect(-w / 2, -h / 2, w, h, r * 2, r * 2);
    g.endFill();
    // Clearing the line style keeps the gloss from getting an outline of its own.
    g.lineStyle();
    // The gloss: the upper half, white fading downwards.
    g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffffff, 0xffffff}, {0.55, 0.08}, {0, 255},
                        rt::Graphics::gradientBox(w - 4, h / 2, M_PI / 2, -w / 2 + 2, -h / 2 + 1));
    g.drawRoundRect(-w / 2 + 2, -h / 2 + 1, w - 4, h / 2 - 1, r * 2 - 3, r * 2 - 3);
    g.endFill();
    // Labels are set in 24 px and drawn at 0.6298, as the page's other texts are.
    auto caption = text.label(label, {QStringLiteral("Arial Black"), labelSize, 0xffffffff}, TextAnchor::Centre);
    // A label size of 24 therefore appears at about 15 px. width() below already includes this
    // scale: on a 99.2 px plate, a caption 110 px wide gets 0.6298 * 93.2 / 110 = 0.534 across and
    // keeps its height.
    caption->setScaleX(0.6298);
    caption->setScaleY(0.6298);
    // A label wider than its plate is squeezed to fit.
    if (caption->width() > w - 6)
        caption->setScaleX(0.6298 * (w - 6) / caption->width());
    plate->addChild(caption);
    plate->setMouseEnabled(false);
    plate->setMouseChildren(false);
    return plate;
}

std::shared_ptr<rt::Sprite> titleFace(const TextMaker& text, const TitleButton& button)
{
    const double w = button.size.width(), h = button.size.height();
    auto face = std::make_shared<rt::Sprite>();
    auto& g = face->graphics();
    switch (button.look) {
    case TitleButton::Look::Rounded:
        g.lineStyle(2, 0x6b3a00, 1.0);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xfff7b0, 0xffc21a, 0xf08c00}, {1, 1, 1}, {0, 120, 255},
                            rt::Graphics::gradientBox(w, h, M_PI / 2, -w / 2, -h / 2));
        // Corner diameters equal to the height turn both ends into half circles.
        g.drawRoundRect(-w / 2, -h / 2, w, h, h, h);
        g.endFill();
        break;
    case TitleButton::Look::Plaque:
        g.lineStyle(1.5, 0xffffff, 0.9);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x1b1b1b, 0x000000}, {0.85, 0.85}, {0, 255},
                            rt::Graphics::gradientBox(w, h, M_PI / 2, -w / 2, -h / 2));
        g.drawRoundRect(-w / 2, -h / 2, w, h, 10, 10);
        g.endFill();
        break;
    case TitleButton::Look::Lettering:
        break;
    }
    // The coloured copy is added before the caption, so it shows as a shadow 2 px to the right and
    // below.
    if (button.copyColour) {
        TextStyle copy = button.style;
        copy.colour = *button.copyColour;
        auto shadow = text.label(button.label, copy, TextAnchor::Centre);
        shadow->setX(2);
        shadow->setY(2);
        face->addChild(shadow);
    }
    // Lettering has no plate to fit, so it keeps its natural width; title() widens the hit area
    // for it instead.
    auto caption = text.label(button.label, button.style, TextAnchor::Centre);
    if (button.look != TitleButton::Look::Lettering && caption->width() > w - 8)
        caption->setScaleX((w - 8) / caption->width());
    // Bare lettering stands on busy pictures: a soft halo keeps it readable.
    if (button.look == TitleButton::Look::Lettering) {
        // White lettering has a grey value of 255 and gets a dark halo; dark red (100, 0, 0) comes
        // to 34 and gets a light one.
        const bool light = qGray(button.style.colour) > 128;
        caption->setFilters({rt::Filter::glow(light ? QColor(0, 0, 0, 190) : QColor(255, 255, 255, 200), 4, 2)});
    }
    face->addChild(caption);
    face->setMouseEnabled(false);
    face->setMouseChildren(false);
    return face;
}

std::shared_ptr<rt::Sprite> scaled(std::shared_ptr<rt::Sprite> s, double k)
{
    // Multiplying keeps a scale the sprite already has.
    s->setScaleX(s->scaleX() * k);
    s->setScaleY(s->scaleY() * k);
    return s;
}

} // namespace

std::shared_ptr<rt::MovieClip> ButtonArt::pulse(std::shared_ptr<rt::DisplayObject> face, int frames, Ending ending,
                                                double strength)
{
    auto clip = std::make_shared<rt::MovieClip>(std::make_shared<rt::ClipDefinition>(frames));
    // The raw pointer is taken before the move empties `face`. The frame scripts hold plain
    // pointers because the clip owns both them and the face; a shared pointer to the clip would
    // keep it alive for good.
    rt::DisplayObject* f = face.get();
    clip->addChild(std::move(face));
    rt::MovieClip* self = clip.get();
    for (int i = 1; i <= frames; ++i) {
        // Up to full strength halfway through a loop, or by the last frame of a one-shot.
        const double t = ending == Ending::Loop ? std::sin(M_PI * double(i - 1) / double(frames))
                                                : double(i) / double(frames);
        // A 20-frame loop at strength 45 adds 0 on frame 1, 45 on frame 11 and about 7 on frame
        // 20, so the wrap hardly shows. A one-shot of 4 frames at strength 60 adds 15, 30, 45 and
        // 60.
        clip->addFrameScript(i, [f, self, t, strength, i, frames, ending] {
            rt::ColorTransform ct;
            ct.redOffset = ct.greenOffset = ct.blueOffset = strength * t;
            f->setColorTransform(ct);
            // Stopping here leaves the face at full brightness.
            if (ending == Ending::Stop && i == frames)
                self->stop();
        });
    }
    return clip;
}

std::shared_ptr<rt::SimpleButton> ButtonArt::glossy(const TextMaker& text, QSizeF size, const QString& label, double labelSize)
{
    // Each state needs its own plate, since a display object has one parent at a time.
    auto up = glossyPlate(text, size, label, labelSize);
    auto over = pulse(glossyPlate(text, size, label, labelSize), 20, Ending::Loop, 45);
    auto down = scaled(glossyPlate(text, size, label, labelSize), 0.9);
    // The hit area keeps the full size while the pressed plate shrinks, so a press near the edge
    // doesn't lose the pointer.
    const QRectF hit(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    return std::make_shared<rt::SimpleButton>(up, over, down, rt::SimpleButton::hitArea(hit));
}

std::shared_ptr<rt::SimpleButton> ButtonArt::title(const TextMaker& text, const TitleButton& button)
{
    auto up = titleFace(text, button);
    auto over = pulse(titleFace(text, button), 12, Ending::Loop, 50);
    auto down = scaled(titleFace(text, button), 0.92);
    QRectF hit(-button.size.width() / 2, -button.size.height() / 2, button.size.width(), button.size.height());
    // Lettering can be larger than the nominal size, so the area grows to take in the drawn
    // bounds.
    hit = hit.united(up->getBounds(up.get()));
    return std::make_shared<rt::SimpleButton>(up, over, down, rt::SimpleButton::hitArea(hit));
}

} // namespace zorvik
