/*
 * Holds the measured positions, wording and styles of the pages, one builder function for each
 * named layout. A builder starts from a default PageLayout and overwrites what differs, so a field
 * it does not mention keeps its default. The table near the end ties names to builders, and
 * named() runs the builder that matches. forPackage() is the checked way in: it tests the
 * package's layout name, then its engine, then its walkthrough option, and reports a mismatch as
 * an error on the field concerned.
 */
#include "PageLayout.h"

#include <PackageError.h>

#include <stdexcept>

namespace zorvik {

namespace {

const QString kGenericRules = QStringLiteral(
    "Examine your observing skill by finding the listed numbers which are in different forms. "
    "Avoid clicking unnecessarily, as otherwise your score will get reduced.");

QString variantRules(const QString& filmTitle)
{
    // The title goes in exactly as passed, so the caller picks its case: nightCity passes capitals
    // and glacier small letters.
    return QStringLiteral("Assess your observing skill by finding the hidden numbers which are in ") + filmTitle +
           QStringLiteral(" pictures. Avoid clicking unnecessarily, as otherwise your score will get reduced.");
}

// The width of a rules text whose left edge stands at `at` and which is centred on the stage.
double acrossTheMiddle(QPointF at)
{
    // A left edge at 137 gives a width of 376, so the right edge falls at 513, which is 137 from
    // the far side of a 650-wide stage. The left edge must stay below 325, or the width is zero or
    // negative.
    return 2 * (325 - at.x());
}

// QRgb values carry alpha in the top byte. The colours in these layouts need their leading ff,
// without which the text would be transparent.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// The game page banners of the panel look, with their wording in one face.
void panelBanners(GamePageLayout& g, const QString& face, double level, double next, double done, QRgb colour,
                  const QString& doneText)
{
    // The three banners rest outside the 650 by 500 stage, two below it and one to its left. All
    // three are assigned whole, so a layout that wants a different position must change it after
    // this call.
    g.levelmsg = {{332.6, 772.9, 0.75, 0.75}, QStringLiteral("LEVEL COMPLETED"), {face, level, colour}};
    g.nxlevelmsg = {{-468.3, 245.5, 0.7498, 0.7495}, QStringLiteral("NEXT LEVEL"), {face, next, colour}};
    g.gamecomp = {{323, 627.75}, doneText, {face, done, colour}};
}

PageLayout meadow(const QString& title)
{
    PageLayout p;
    auto& g = p.game;
    g.walkThrough = GamePageLayout::WalkKey{{516.7, 488}, QStringLiteral("?"), {QStringLiteral("Avalon"), 20, kBlack}};
    panelBanners(g, QStringLiteral("Kartoone Solid"), 62, 42, 43, kBlack, QStringLiteral("completed"));

    auto& s = p.start;
    s.start = {{561.9, 472.35}, {102.8, 33.5}, QStringLiteral("START"), {QStringLiteral("rounded display face"), 20, kBlack},
               TitleButton::Look::Rounded, {}};
    s.gradientLettering = PlacedText{QStringLiteral("ЗОРВИК"), {QStringLiteral("Kartoone Solid"), 46, 0xffffe14a}, {44, 62}};
    s.titles.push_back({title.toUpper(), {QStringLiteral("Tempus Sans ITC"), 46, 0xfffe78ae}, {180.05, 142.1}});

    auto& a = p.about;
    a.rulesText = kGenericRules;
    a.rulesStyle = {QStringLiteral("LibertyD"), 25, kBlack};
    a.rulesAt = {138.75, 169.55};
    // Centred on the panel, which stands round (303, 286).
    a.rulesWidth = 2 * (303 - 138.75);
    a.rulesGlow = true;
    a.panel = AboutPageLayout::Panel::Bevelled;
    a.ply = {{572.55, 471.75}, {102.8, 33.5}, QStringLiteral("PLAY"), {QStringLiteral("rounded display face"), 22, kBlack},
             TitleButton::Look::Rounded, {}};
    return p;
}

PageLayout reef(const QString& title)
{
    PageLayout p;
    auto& g = p.game;
    // Mask and lens belong together: their resting points nearly coincide, and the mask's scale is
    // 1.84 times the lens's on both axes. The nightCity pair keeps the same ratio, so resize the
    // two together.
    g.mask = {-141.35, 232, 0.6996, 0.7055};
    g.lens = {-140.5, 232.2, 0.3802, 0.3834};
    g.sparkle = GamePageLayout::Sparkle::TwoRings;
    g.pause = {619.7, 488.8};
    // The sound button stands 28.1 left of the pause button and 2.2 above it. Jungle and lateBar()
    // keep the same offset, so move the two as a pair.
    g.mute = {591.6, 486.6};
    g.pcont = {-1, 3};
    g.refpoint = {18, 483.6};
    g.disptime = {520.25, 477.15};
    g.stripAboveControls = true;
    g.bannerLook = GamePageLayout::BannerLook::Balloon;
    const QString face = QStringLiteral("Wizardry");
    g.levelmsg = {{337.9, 866.1, 0.64, 0.64}, QStringLiteral("LEVEL COMPLETED"), {face, 26, kBlack}};
    g.nxlevelmsg = {{-469.25, 254.6, 0.64, 0.64}, QStringLiteral("NEXT LEVEL"), {face, 26, kBlack}};
    g.gamecomp = {{337.9, 1142.4, 0.64, 0.64}, QStringLiteral("completed"), {face, 37, kBlack}};

    auto& s = p.start;
    s.backdrop = StartPageLayout::Backdrop::RedGradient;
    s.decoration = StartPageLayout::Decoration::Starfish;
    s.start = {{519, 458.15}, {68.8, 23.1}, QStringLiteral("start"), {QStringLiteral("True Crimes"), 35, kWhite},
               TitleButton::Look::Lettering, {}};
    s.titles.push_back({QStringLiteral("Зорвик"), {QStringLiteral("Wizardry"), 40, kWhite}, {28.15, 51.5}});
    // The line break is part of the text, so both lines share one style and one position.
    s.titles.push_back({title.toUpper() + QStringLiteral("\nSPECIAL"), {QStringLiteral("Treglonou"), 35, kWhite}, {203.2, 111.4}});

    auto& a = p.about;
    a.heading = PlacedText{QStringLiteral("ABOUT THE GAME"), {QStringLiteral("Wizardry"), 40, kWhite}, {8.95, 51.5}};
    a.rulesText = kGenericRules;
    a.rulesStyle = {QStringLiteral("Lesser Concern"), 34, kBlack};
    a.rulesAt = {72.75, 148.55};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::Translucent;
    a.ply = {{521.3, 458.15}, {68.8, 23.1}, QStringLiteral("PLAY"), {QStringLiteral("True Crimes"), 35, kWhite},
             TitleButton::Look::Lettering, {}};
    return p;
}

PageLayout nightCity(const QString& title)
{
    PageLayout p;
    // No other builder sets the engine. forPackage() compares this value with the package's own
    // and refuses a package that differs.
    p.engine = EpisodePackage::Engine::Later;
    auto& g = p.game;
    g.scenesOffStage = true;
    g.mask = {-279.6, 204.7, 0.8262, 0.8332};
    g.lens = {-278.6, 205, 0.4490, 0.4528};
    g.bar = GamePageLayout::Bar::Teal;
    g.pcont = {0, 0};
    g.refpoint = {4, 486.6, 0.8333, 0.8333};
    g.disptime = {495.75, 477.15};
    g.walkThrough = GamePageLayout::WalkKey{{466.8, 488.15, 0.99, 0.99}, QStringLiteral("Hint"), {QStringLiteral("Avalon"), 15, kBlack}};
    // Twenty rising values, written out because the steps are uneven: about 16 to 19 within the
    // first ten, and 22 to 27 from there on. No formula with one fixed step would reproduce them.
    g.numberRow = {17.45, 33.4,  51,    68.95, 86.35, 103.85, 119.6, 135.6,  152.05, 171.3,
                   195.5, 217.95, 244.1, 269.5, 293.7, 318.05, 342.6, 367.45, 392.6,  419.8};
    g.pause = {625.2, 486.95, 1.1547, 1.1547};
    g.mute = {587.05, 484.75, 1.0392, 1.0392};
    g.muteLook = GamePageLayout::MuteLook::StillPicture;
    const QString face = QStringLiteral("Dingle Berries");
    panelBanners(g, face, 44, 41, 37, kWhite, QStringLiteral("COMPLETED"));
    // This has to follow panelBanners(), which would otherwise put the position back to −468.3.
    // Only the position changes; wording and style stay as set there.
    g.nxlevelmsg.at = {-529.25, 256.05, 0.7498, 0.7495};
    g.timeOverMsg = Banner{{-217.45, 255.45, 0.7498, 0.7495}, QStringLiteral("TIME OVER"), {face, 41, kWhite}};
    // The five minutes are plain wording here, not taken from a setting, so a changed time limit
    // needs this text changed by hand.
    g.instrMsg = Banner{{329.8, -146.5, 0.7498, 0.7495},
                        QStringLiteral("You need to finish the level in 5 minutes, as otherwise game will comes to an end."),
                        {QStringLiteral("bold condensed face"), 22, kWhite}};
    g.sparkle = GamePageLayout::Sparkle::FlyingNumbers;
    g.sparkleFrames = 12;
    // The `correctHit` marker scales its digit field by this while its frame keeps its size: the
    // field's width of 24.2 becomes about 15.4. The marker centres the digits by their ink, so
    // another scale needs no new offset.
    g.markerDigitScale = 0.6358;
    g.pauseBg = {326.45, 245.1, 1, 1};

    auto& s = p.start;
    s.start = {{578.4, 464.95}, {127.5, 38.5}, QStringLiteral("play game"), {QStringLiteral("Accent SF"), 18, kWhite},
               TitleButton::Look::Plaque, {}};
    s.titles.push_back({title.toUpper(), {QStringLiteral("Candy Store BV"), 64, 0xffffd23c}, {150, 150}});

    auto& a = p.about;
    a.rulesText = variantRules(title.toUpper());
    a.rulesLines = 5;
    a.rulesStyle = {QStringLiteral("Candy Store BV"), 31, kWhite};
    a.rulesAt = {127, 228.25};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::Translucent;
    a.heading = PlacedText{title.toUpper(), {QStringLiteral("Candy Store BV"), 56, 0xffffd23c}, {200, 120}};
    a.ply = {{578.4, 464.95}, {127.5, 38.5}, QStringLiteral("play"), {QStringLiteral("Accent SF"), 30, kWhite},
             TitleButton::Look::Plaque, {}};

    auto& o = p.gameOver;
    // The other builders leave the game-over page at its defaults.
    o.gPage = {0.05, -20};
    o.submit = {447.6, 326.8};
    o.pAgain = {451.4, 356.35};
    o.replay = {458.25, 385.6, 1.14, 0.9724};
    o.replayName = "tryAgain_btn";
    o.congratsTitle = true;
    o.logo = {418.95, 419, 0.6758, 0.6758};
    return p;
}

PageLayout jungle(const QString& title)
{
    PageLayout p;
    auto& g = p.game;
    g.pause = {620.7, 488.8};
    g.mute = {592.6, 486.6};
    g.refpoint = {19, 483.6};
    g.disptime = {521.25, 477.15};
    panelBanners(g, QStringLiteral("DeccaDisplaySSK"), 48, 30, 35, kBlack, QStringLiteral("completed"));

    auto& s = p.start;
    s.decoration = StartPageLayout::Decoration::Plate;
    s.titlesCentred = true;
    s.start = {{545.6, 435.7, 1.0368, 1.0368}, {162.7, 69.1}, QStringLiteral("Start"), {QStringLiteral("Xoxoxa"), 79, 0xffffe600},
               TitleButton::Look::Lettering, {}};
    // The title word keeps the case the package gives it, while the other start pages put it in
    // capitals.
    s.titles.push_back({title, {QStringLiteral("Divona"), 79, 0xff8b0000}, {329, 233.4}});

    auto& a = p.about;
    // The heading is a decorative button, placed by its centre as buttons are.
    a.heading = PlacedText{QStringLiteral("About The Game "), {QStringLiteral("Divona"), 51, 0xffffe600}, {340.8, 74.8},
                           TextAnchor::Centre};
    a.rulesText = kGenericRules;
    a.rulesStyle = {QStringLiteral("Divona"), 20, kBlack};
    a.rulesAt = {194.8, 143.25};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::RedPanel;
    // Same button size and lettering as on the start page; the scale alone makes it smaller. The
    // width of 162.7 comes to about 91 here and about 169 there.
    a.ply = {{562.1, 427.85, 0.5599, 0.5599}, {162.7, 69.1}, QStringLiteral("Play"), {QStringLiteral("decorative display face"), 79, 0xffffe600},
             TitleButton::Look::Lettering, {}};
    return p;
}

PageLayout desert(const QString& title)
{
    PageLayout p;
    auto& g = p.game;
    g.walkThrough = GamePageLayout::WalkKey{{516.7, 488}, QStringLiteral("?"), {QStringLiteral("Avalon"), 20, kBlack}};
    panelBanners(g, QStringLiteral("Neuropol"), 43, 31, 36, kBlack, QStringLiteral("completed"));

    auto& s = p.start;
    s.decoration = StartPageLayout::Decoration::RedBand;
    s.scenesOffStage = true;
    s.start = {{565.75, 455.9}, {98.1, 30.2}, QStringLiteral("START"), {QStringLiteral("No consequence"), 20, kBlack},
               TitleButton::Look::Rounded, {}};
    s.titles.push_back({title.toUpper(), {QStringLiteral("Neuropol"), 56, 0xffffffff}, {120, 150}});

    auto& a = p.about;
    a.rulesText = kGenericRules;
    a.rulesLines = 6;
    a.blankAfterFirstLine = true;
    a.rulesStyle = {QStringLiteral("Bullpen 3D"), 25, kBlack};
    a.rulesAt = {86.75, 153.55};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::Translucent;
    a.heading = PlacedText{title.toUpper(), {QStringLiteral("Neuropol"), 44, 0xffffffff}, {190, 60}};
    a.ply = {{553.65, 465.65}, {98.1, 30.2}, QStringLiteral("PLAY"), {QStringLiteral("No consequence"), 25, kBlack},
             TitleButton::Look::Rounded, {}};
    return p;
}

// The glacier and autumn village pages share their game page; the latter shows "?" on the
// walkthrough key.
void lateBar(GamePageLayout& g, const QString& keyText, double keySize)
{
    // Touches the game page alone and leaves the engine at its default, although the digit scale
    // is the one nightCity uses. A layout's own changes to these fields must come after the call.
    g.scenesOffStage = true;
    g.markerDigitScale = 0.6358;
    g.pause = {635.7, 486.8};
    g.mute = {607.6, 484.6};
    g.refpoint = {4, 484.6, 0.8333, 0.8333};
    g.disptime = {535.75, 477.15};
    g.walkThrough = GamePageLayout::WalkKey{{516.8, 488.15, 0.99, 0.99}, keyText, {QStringLiteral("Avalon"), keySize, kBlack}};
    panelBanners(g, QStringLiteral("DeccaDisplaySSK"), 48, 30, 35, kBlack, QStringLiteral("completed"));
}

PageLayout glacier(const QString& title)
{
    PageLayout p;
    lateBar(p.game, QStringLiteral("Hint"), 14);

    auto& s = p.start;
    s.start = {{512.8, 454.9}, {140, 34}, QStringLiteral("PLAY GAME"), {QStringLiteral("Bassoon"), 25, kBlack},
               TitleButton::Look::Lettering, 0xffe00000};
    s.titles.push_back({QStringLiteral("ЗОРВИК"), {QStringLiteral("UNDER ATTACK"), 75, 0xff009de0}, {20.1, 5.1}});
    s.titles.push_back({title.toUpper(), {QStringLiteral("UNDER ATTACK"), 55, 0xff016496}, {376.55, 140.75}});

    auto& a = p.about;
    a.heading = PlacedText{QStringLiteral("about the game"), {QStringLiteral("UNDER ATTACK"), 65, 0xff009de0}, {50, 31.55}};
    a.rulesText = variantRules(title.toLower());
    a.rulesStyle = {QStringLiteral("Insomnia 4"), 33, 0xff0000ff};
    a.rulesAt = {137, 158.25};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::Translucent;
    a.ply = {{557.2, 464.5}, {80, 34}, QStringLiteral("play"), {QStringLiteral("Bassoon"), 30, kBlack},
             TitleButton::Look::Lettering, 0xffe00000};
    return p;
}

PageLayout autumnVillage(const QString& title)
{
    PageLayout p;
    lateBar(p.game, QStringLiteral("?"), 20);

    auto& s = p.start;
    s.start = {{582.1, 471.4}, {110, 28}, QStringLiteral("PLAY GAME"), {QStringLiteral("Transformers"), 20, 0xffe00000},
               TitleButton::Look::Plaque, {}};
    s.titles.push_back({title.toUpper(), {QStringLiteral("Transformers"), 48, 0xffffffff}, {200, 310}});
    s.framedPicture = true;

    auto& a = p.about;
    a.heading = PlacedText{title.toUpper(), {QStringLiteral("Transformers"), 44, 0xffffffff}, {220, 120}};
    a.rulesText = kGenericRules;
    a.rulesLines = 6;
    a.rulesStyle = {QStringLiteral("Divona"), 20, kWhite};
    a.rulesAt = {134, 210.25};
    a.rulesWidth = acrossTheMiddle(a.rulesAt);
    a.panel = AboutPageLayout::Panel::Translucent;
    a.ply = {{574.8, 467.75}, {90, 34}, QStringLiteral("PLAY"), {QStringLiteral("Transformers"), 30, 0xffe00000},
             TitleButton::Look::Plaque, {}};
    return p;
}

struct NamedLayout {
    const char* name;
    PageLayout (*make)(const QString& title);
};

// A new layout needs its builder above and a row here. The order of the rows is the order in which
// names() lists them, and with a repeated name the first row would win.
constexpr NamedLayout kLayouts[] = {
    {"meadow", meadow},   {"reef", reef},     {"nightCity", nightCity},         {"jungle", jungle},
    {"desert", desert},   {"glacier", glacier}, {"autumnVillage", autumnVillage},
};

} // namespace

QStringList PageLayout::names()
{
    QStringList out;
    for (const NamedLayout& l : kLayouts)
        out << QString::fromLatin1(l.name);
    return out;
}

// The match is exact, so "Reef" does not find "reef". The builder runs afresh on each call and the
// result is returned by value, so a caller may change it without affecting later calls.
PageLayout PageLayout::named(const QString& name, const QString& titleWord)
{
    for (const NamedLayout& l : kLayouts)
        if (name == QLatin1String(l.name))
            return l.make(titleWord);
    throw std::invalid_argument("no page layout '" + name.toStdString() + "'");
}

PageLayout PageLayout::forPackage(const EpisodePackage& package, const QString& file)
{
    // Checking the name first means named() below finds its row, and a wrong name is reported with
    // the file, the field and the list of valid names instead of as a bare invalid_argument.
    if (!names().contains(package.pageLayout))
        throw PackageError(file, QStringLiteral("pageLayout"),
                           QStringLiteral("there is no page layout '%1'; there are: %2")
                               .arg(package.pageLayout, names().join(QStringLiteral(", "))));
    PageLayout layout = named(package.pageLayout, package.titleWord);
    // A package for the earlier engine that asks for nightCity ends here, with a message naming
    // the later engine as the one the layout is drawn for.
    if (layout.engine != package.engine)
        throw PackageError(file, QStringLiteral("engine"),
                           QStringLiteral("the page layout '%1' is drawn for the %2 engine")
                               .arg(package.pageLayout, layout.engine == EpisodePackage::Engine::Later
                                                            ? QStringLiteral("later")
                                                            : QStringLiteral("earlier")));
    // With the option off, the key is removed even where the layout has a place for it. With it
    // on, the layout's key is kept, and a layout without one is an error, since no position could
    // be made up for it.
    if (!package.options.walkThrough)
        layout.game.walkThrough.reset();
    else if (!layout.game.walkThrough)
        throw PackageError(file, QStringLiteral("options.walkThrough"),
                           QStringLiteral("the page layout '%1' has no place for the walkthrough key")
                               .arg(package.pageLayout));
    return layout;
}

} // namespace zorvik
