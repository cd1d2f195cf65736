#pragma once

#include "TextStyle.h"

#include <EpisodePackage.h>

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// Where a clip stands on its page: the origin and the placement's scale.
struct Spot {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
};

// A text standing on a page: its wording, look and where it stands (the top left of its box,
// or its centre).
struct PlacedText {
    QString text;
    TextStyle style;
    QPointF at;
    TextAnchor anchor = TextAnchor::TopLeft;
};

// The look of a start or about page button; its origin is the button's centre.
struct TitleButton {
    enum class Look { Rounded, Lettering, Plaque };
    Spot at;
    QSizeF size;
    QString label;
    TextStyle style;
    Look look = Look::Rounded;
    std::optional<QRgb> copyColour;  // a second copy of the label drawn behind, slightly offset
};

// A banner message of the game page: placed out of sight, tweened in by the movie flow.
struct Banner {
    Spot at;
    QString text;
    TextStyle style;
};

struct GamePageLayout {
    enum class Bar { Red, Teal };
    enum class BannerLook { Panel, Balloon };
    enum class Sparkle { Ring, TwoRings, FlyingNumbers };
    enum class MuteLook { AnimatedWave, StillPicture };

    Spot mask{-223.75, 210.9, 0.6996, 0.7055};
    Spot lens{-222.9, 211.1, 0.3802, 0.3834};
    Bar bar = Bar::Red;
    bool stripAboveControls = false;
    Spot pause{633.7, 488.8};
    Spot mute{605.6, 486.6};
    MuteLook muteLook = MuteLook::AnimatedWave;
    Spot pcont{0, 3};
    Spot refpoint{5, 483.6};
    Spot disptime{536.25, 477.15};
    struct WalkKey {
        Spot at;
        QString text;
        TextStyle style;
    };
    std::optional<WalkKey> walkThrough;
    BannerLook bannerLook = BannerLook::Panel;
    Banner levelmsg, nxlevelmsg, gamecomp;
    std::optional<Banner> timeOverMsg;
    std::optional<Banner> instrMsg;
    Sparkle sparkle = Sparkle::Ring;
    int sparkleFrames = 16;
    // The scale of the digits in a found number's marker on the bar.
    double markerDigitScale = 0.7137;
    // Twenty fixed number clips along the bar: the left edge of each; empty when there are none.
    std::vector<double> numberRow;
    bool scenesOffStage = false;  // the three scenes placed far left, never seen
    Spot pauseBg{325.1, 251.4, 1.05, 1.05};
    Spot logo{600.15, 30, 0.704, 0.704};
    Spot tipMsg{175.6, 618.4, 0.3333, 1.0013};
};

struct StartPageLayout {
    enum class Backdrop { Picture, RedGradient };
    // Drawn behind the titles: a dark plate edged yellow (a decorative button that does
    // nothing), three golden starfish, or a red band across the page.
    enum class Decoration { None, Plate, Starfish, RedBand };
    Backdrop backdrop = Backdrop::Picture;
    Decoration decoration = Decoration::None;
    // The titles stand centred on their spots, not by the top left of their boxes.
    bool titlesCentred = false;
    TitleButton start;
    std::vector<PlacedText> titles;
    std::optional<PlacedText> gradientLettering;  // yellow-to-white vector title across the top
    bool scenesOffStage = false;
    bool framedPicture = false;  // a framed picture 360 × 236 at (151.95, 57.3)
};

struct AboutPageLayout {
    enum class Panel { Bevelled, RedPanel, Translucent, None };
    std::optional<PlacedText> heading;
    // The rules are broken into at most `rulesLines` lines by their measured width, each line
    // centred across the `rulesWidth` px from the left edge at `rulesAt`; a face too wide for
    // that is set smaller.
    QString rulesText;
    int rulesLines = 7;
    bool blankAfterFirstLine = false;
    TextStyle rulesStyle;
    QPointF rulesAt;
    double rulesWidth = 0;
    bool rulesGlow = false;
    Panel panel = Panel::None;
    TitleButton ply;
};

struct GameOverLayout {
    Spot gPage{8.75, 0};
    Spot submit{447.6, 330.8};
    Spot pAgain{452.4, 359.35};
    Spot replay{452.4, 384.75};
    std::string replayName = "tAgain_btn";
    bool congratsTitle = false;  // episode 6's two-frame title clip in place of "Game Over"
    Spot logo{418.95, 417.5, 0.6758, 0.6758};
};

// Everything that differs between the episodes' pages. The layouts are tables, each under the
// name a package gives in its "pageLayout"; any episode may use any of them.
struct PageLayout {
    // The engine the pages are drawn for: the later one looks up the level's messages, the
    // fixed number row and its own replay button.
    EpisodePackage::Engine engine = EpisodePackage::Engine::Earlier;
    GamePageLayout game;
    StartPageLayout start;
    AboutPageLayout about;
    GameOverLayout gameOver;

    // The names of the layouts there are.
    static QStringList names();
    // The layout of that name, its titles and rules filled with the title word; throws
    // std::invalid_argument for a name there is no layout of.
    static PageLayout named(const QString& name, const QString& titleWord);
    // The layout a package names, as its episode shows it: the walkthrough key only when the
    // package has the walkthrough. Throws PackageError naming `file` and the field when the
    // package names no layout there is, its layout is drawn for the other engine, or it asks
    // for a walkthrough key its layout has no place for.
    static PageLayout forPackage(const EpisodePackage& package, const QString& file);
};

} // namespace zorvik
