/*
 * Registers the backgrounds, texts and buttons of the start and about pages under the names the
 * root timeline places. The choice of backdrop and the framed picture are settled as define()
 * runs; the other artwork is drawn by functions handed to the library, which capture copies of the
 * layout and share the text maker, so they do not depend on the kit afterwards. Within a drawing,
 * children added later stand on top, which is why panels and plates are added before the titles
 * and the heading.
 */
#include "TitlePageSymbols.h"

#include "ButtonArt.h"
#include "EpisodeMovie.h"
#include <SimpleButton.h>
#include "ShapePath.h"
#include "SymbolKit.h"

#include <Bitmap.h>
#include <MovieClip.h>
#include <Shape.h>

namespace zorvik {

namespace {

std::shared_ptr<rt::Sprite> placedText(const TextMaker& text, const PlacedText& t, bool glow)
{
    auto label = text.label(t.text, t.style, t.anchor);
    label->setX(t.at.x());
    label->setY(t.at.y());
    if (glow)
        label->setFilters({rt::Filter::glow(QColor(0, 0, 0, 200), 4, 2)});
    return label;
}

void defineStart(SymbolKit& kit)
{
    const StartPageLayout& S = kit.layout.start;
    auto text = kit.text;

    if (S.backdrop == StartPageLayout::Backdrop::Picture)
        kit.library.defineBitmap("start.background", kit.movie.pictureDecoder(EpisodeMovie::startPictureEntry()),
                                 EpisodeMovie::kPictureDensity);
    else
        kit.library.define("start.background", [] {
            auto s = decoration();
            auto& g = s->graphics();
            // Bright red in the middle, darkening outwards. The box starts at (-125, -130) and is
            // 900 × 760, so its centre falls on (325, 250), the middle of the 650 × 500 page.
            g.beginGradientFill(rt::Graphics::GradientType::Radial, {0xff4a3a, 0xb01010, 0x4a0000}, {1, 1, 1}, {0, 140, 255},
                                rt::Graphics::gradientBox(900, 760, 0, -125, -130));
            g.drawRect(0, 0, 650, 500);
            g.endFill();
            // Green vector artwork at the left.
            g.beginFill(0x2e9b3a, 1.0);
            g.moveTo(0, 500);
            g.curveTo(40, 300, 0, 160);
            g.curveTo(120, 260, 90, 500);
            g.lineTo(0, 500);
            g.endFill();
            g.beginFill(0x56c95e, 1.0);
            g.moveTo(20, 500);
            g.curveTo(110, 360, 60, 230);
            g.curveTo(170, 330, 140, 500);
            g.lineTo(20, 500);
            g.endFill();
            return s;
        });

    // Left null when the layout has no framed picture; the drawing below tests for that and not
    // for the flag.
    const QImage framed = S.framedPicture ? kit.movie.picture(EpisodeMovie::levelPictureEntry(1)) : QImage();
    auto lettering = S.gradientLettering;
    kit.library.define("start.titles", [text, S, framed, lettering] {
        auto s = decoration();
        if (!framed.isNull()) {
            auto frame = decoration();
            frame->graphics().beginFill(0xffffff, 1.0);
            // Six px wider than the picture on each side: 360 + 12 and 236 + 12. The picture added
            // next hides the middle and leaves a white border.
            frame->graphics().drawRect(151.95 - 6, 57.3 - 6, 372, 248);
            frame->graphics().endFill();
            frame->setFilters({rt::Filter::dropShadow(5, 45, QColor(0, 0, 0, 160), 8)});
            s->addChild(frame);
            // Scaled to 720 × 472 and shown at density 2, the picture covers 360 × 236 px of the
            // page; a picture of another shape is stretched to fit.
            auto picture = std::make_shared<rt::Bitmap>(
                std::make_shared<const QImage>(framed.scaled(720, 472, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 2.0);
            picture->setX(151.95);
            picture->setY(57.3);
            s->addChild(picture);
        }
        if (lettering) {
            // Vector lettering filled yellow to white across the top.
            auto shape = std::make_shared<rt::Shape>();
            // Only the wording comes from the layout; face and size are fixed here. The colour
            // does not matter, as an outline has none.
            const QPainterPath path = text->outline(lettering->text, {QStringLiteral("DejaVu Sans"), 60, 0xffffffff});
            const QRectF box = path.boundingRect();
            auto& g = shape->graphics();
            g.lineStyle(2, 0x7a3d00, 1.0);
            // Turned by a quarter circle, the gradient runs from yellow at the top to white at the
            // bottom, over the outline's own bounds.
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffd21a, 0xffffff}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(box.width(), box.height(), M_PI / 2, box.x(), box.y()));
            ShapePath::append(g, path);
            g.endFill();
            // The outline is centred on the origin, so this fits it to 574 × 46 px round (331,
            // 85): x from 44 to 618, y from 62 to 108. Longer wording is squeezed to the same
            // width. The wording must have some ink, since its bounds are divided by.
            shape->setMatrix(574 / box.width(), 0, 0, 46 / box.height(), 44 + 287, 62 + 23);
            s->addChild(shape);
        }
        // Added after the lettering and before the titles, so a decoration lies over the one and
        // under the others.
        switch (S.decoration) {
        case StartPageLayout::Decoration::None:
            break;
        case StartPageLayout::Decoration::Plate: {
            // A large decorative button behind the title; it does nothing.
            auto plate = decoration();
            plate->graphics().lineStyle(4, 0xffe600, 1.0);
            plate->graphics().beginFill(0x000000, 0.55);
            plate->graphics().drawRoundRect(329 - 230, 233.4 - 70, 460, 140, 50, 50);
            plate->graphics().endFill();
            s->addChild(plate);
            break;
        }
        case StartPageLayout::Decoration::Starfish: {
            // Three copies of one decoration: a golden starfish.
            auto star = [] {
                auto shape = std::make_shared<rt::Shape>();
                auto& g = shape->graphics();
                g.beginGradientFill(rt::Graphics::GradientType::Radial, {0xfff3a0, 0xffb000}, {1, 1}, {0, 255},
                                    rt::Graphics::gradientBox(80, 80, 0, -40, -40));
                // Eleven points 36° apart, starting at the top, alternate between radius 40 and
                // 16: five tips and five notches, and the eleventh point comes back to the first
                // to close the outline.
                for (int i = 0; i <= 10; ++i) {
                    const double a = -M_PI / 2 + M_PI * i / 5.0;
                    const double r = i % 2 ? 16 : 40;
                    if (i == 0)
                        g.moveTo(r * std::cos(a), r * std::sin(a));
                    else
                        g.lineTo(r * std::cos(a), r * std::sin(a));
                }
                g.endFill();
                shape->setFilters({rt::Filter::glow(QColor(255, 240, 160, 200), 8, 2)});
                return shape;
            };
            // Each row is x, y and scale: the second star stands at (560, 330) with tips 28 px
            // from its centre.
            const double spots[3][3] = {{470, 250, 1.0}, {560, 330, 0.7}, {420, 370, 0.55}};
            for (const auto& at : spots) {
                auto s1 = star();
                s1->setMatrix(at[2], 0, 0, at[2], at[0], at[1]);
                s->addChild(s1);
            }
            break;
        }
        case StartPageLayout::Decoration::RedBand: {
            auto red = decoration();
            red->graphics().beginFill(0xc0141c, 0.85);
            red->graphics().moveTo(0, 120);
            red->graphics().lineTo(650, 100);
            red->graphics().lineTo(650, 230);
            red->graphics().lineTo(0, 250);
            red->graphics().lineTo(0, 120);
            red->graphics().endFill();
            s->addChild(red);
            break;
        }
        }
        for (const PlacedText& t : S.titles) {
            // Centred titles have the block's middle on the spot and their lines flush left within
            // it; otherwise the spot is the top left and shorter lines are centred in the widest.
            auto label = S.titlesCentred ? text->label(t.text, t.style, TextAnchor::Centre)
                                      : text->label(t.text, t.style, TextAnchor::TopLeft, LineAlign::Centre);
            label->setX(t.at.x());
            label->setY(t.at.y());
            label->setFilters({rt::Filter::glow(QColor(0, 0, 0, 170), 4, 2)});
            s->addChild(label);
        }
        return s;
    });

    const TitleButton start = S.start;
    kit.library.define("start.start_btn", [text, start] { return ButtonArt::title(*text, start); });
    kit.library.define("start.dummyFocus", [] {
        auto c = std::make_shared<rt::MovieClip>();
        // Fully transparent, and the root timeline places it from y = -30 to -21, above the page.
        c->graphics().beginFill(0x000000, 0.0);
        c->graphics().drawRect(0, 0, 30, 9);
        c->graphics().endFill();
        return c;
    });
}

void defineAbout(SymbolKit& kit)
{
    const AboutPageLayout& A = kit.layout.about;
    auto text = kit.text;
    kit.library.defineBitmap("about.background", kit.movie.pictureDecoder(EpisodeMovie::aboutPictureEntry()),
                             EpisodeMovie::kPictureDensity);
    kit.library.define("about.rules", [text, A] {
        auto s = decoration();
        // The lines are broken where the face's measured widths fill the panel evenly.
        const TextMaker::FittedLines fitted = text->fitLines(A.rulesText, A.rulesStyle, A.rulesWidth,
                                                             A.rulesLines, A.rulesStyle.size * 0.7);
        QStringList lines = fitted.lines;
        // Inserted after the fitting, so the blank line does not count against rulesLines: seven
        // lines become eight. A single line gets none.
        if (A.blankAfterFirstLine && lines.size() > 1)
            lines.insert(1, QString());
        // The label must use the size the fit settled on, or the breaks would no longer suit the
        // width. It can go down to 70 per cent of the layout's size, as from 20 to 14.
        TextStyle style = A.rulesStyle;
        style.size = fitted.size;
        auto rules = text->label(lines.join(QLatin1Char('\n')), style, TextAnchor::TopLeft, LineAlign::Centre, 1.15,
                                 A.rulesWidth);
        rules->setX(A.rulesAt.x());
        rules->setY(A.rulesAt.y());
        if (A.rulesGlow)
            rules->setFilters({rt::Filter::glow(Qt::white, 3, 3)});
        // The panel's margin round the width the lines are centred across.
        const QRectF box = QRectF(A.rulesAt.x(), A.rulesAt.y(), A.rulesWidth, rules->height()).adjusted(-22, -16, 22, 16);
        // The panel holds the rules.
        auto panel = decoration();
        auto& g = panel->graphics();
        // box follows the measured height of the rules, so the red and translucent panels grow
        // with the text; the bevelled one keeps its fixed measures.
        switch (A.panel) {
        case AboutPageLayout::Panel::Bevelled:
            // A bevelled panel 396 × 282 and a glowing inner one 372 × 260 round (303, 286).
            g.lineStyle(3, 0x7a4a00, 1.0);
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffe9a0, 0xd99a1c}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(396, 282, M_PI / 2, 303 - 198, 286 - 141));
            g.drawRoundRect(303 - 198, 286 - 141, 396, 282, 30, 30);
            g.endFill();
            g.lineStyle();
            g.beginFill(0xfffbe8, 0.92);
            g.drawRoundRect(303 - 186, 286 - 130, 372, 260, 22, 22);
            g.endFill();
            break;
        case AboutPageLayout::Panel::RedPanel:
            g.lineStyle(3, 0xffe600, 1.0);
            g.beginFill(0xc81818, 0.92);
            g.drawRoundRect(box.x(), box.y(), box.width(), box.height(), 26, 26);
            g.endFill();
            break;
        case AboutPageLayout::Panel::Translucent:
            // White rules get a black ground and others a white one. The whole colour value is
            // compared, alpha included, so only fully opaque white counts as white.
            g.beginFill(A.rulesStyle.colour == 0xffffffff ? 0x000000 : 0xffffff, 0.72);
            g.drawRoundRect(box.x(), box.y(), box.width(), box.height(), 26, 26);
            g.endFill();
            break;
        case AboutPageLayout::Panel::None:
            break;
        }
        // The panel itself stays at the origin, so the rules keep their page coordinates as its
        // child.
        panel->addChild(rules);
        s->addChild(panel);
        if (A.heading)
            s->addChild(placedText(*text, *A.heading, true));
        return s;
    });
    const TitleButton ply = A.ply;
    kit.library.define("about.ply_btn", [text, ply] { return ButtonArt::title(*text, ply); });
}

} // namespace

void TitlePageSymbols::define(SymbolKit& kit)
{
    defineStart(kit);
    defineAbout(kit);
}

} // namespace zorvik
