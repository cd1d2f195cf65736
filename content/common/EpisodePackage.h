#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <array>
#include <vector>

namespace zorvik {

// One frame of a number's vanishing animation (frames 2 … last); the last one stops and hides.
struct VanishFrame {
    double scale = 1;
    double alpha = 1;
};

// A filter that softens a number into its picture (rare).
struct NumberFilter {
    enum class Kind { None, Glow, Blur };
    Kind kind = Kind::None;
    double blur = 0;       // px
    double strength = 1;   // glow only
    QColor color;          // glow only
};

// One placed number clip `hit`n of a scene.
struct HiddenNumber {
    int number = 0;
    QTransform placement;     // (a, b, c, d, x, y): clip point (u, v) → (a·u + c·v + x, b·u + d·v + y)
    QColor tint;              // colour transform: multipliers 0, offsets r, g, b
    QSizeF hitArea;           // transparent rectangle centred on the clip's origin
    double fontSize = 22;     // px, in the number face
    std::vector<VanishFrame> frames;
    NumberFilter filter;

    QString name() const { return QStringLiteral("hit%1").arg(number); }
};

// A level scene `bg`n: the click area, the picture, twenty numbers.
struct Scene {
    int level = 0;
    QSize pictureSize;              // stage pixels; the picture itself is stored at twice this
    QRectF clickArea;               // the transparent rectangle of `stage_mc`
    std::vector<HiddenNumber> numbers;   // hit1 … hit20 in order
};

struct BonusCode {
    enum class Place { Level2, Level3, GameOver };
    QString code;
    Place place = Place::Level2;
    QPointF at;          // centre of the lettering, stage pixels (pictures only)
    double rotation = 0; // degrees (pictures only)
    QString gameOverText;  // which game-over text it replaces (game-over only)
};

struct EngineOptions {
    bool walkThrough = true;
    bool walkThroughHandCursor = false;
    bool clockUnselectable = false;
    int autoPauseDelayMs = 1500;
    double bannerTweenSeconds = 1;
    double nextLevelSlideSeconds = 1;
    bool publisherDomainAccess = false;
    enum class HighScorePage { General, Own };
    HighScorePage highScorePage = HighScorePage::General;
    QString ownHighScorePage;   // path on the publisher's site, for an own high-score page
    std::array<int, 3> levelSeconds{300, 300, 300};
};

struct NumberFace {
    QString family;
    bool bold = true;
};

struct ArtSpec {
    QString theme;
    quint64 seed = 0;
    std::array<QSize, 3> levelSizes;    // stage pixels per level; pictures are stored at twice this
    std::vector<int> suitTints;          // levels whose picture is painted round fixed tints
};

struct MusicSpec {
    QString theme;
    quint64 seed = 0;
    double seconds = 0;
};

// The whole episode package: identity, catalogue values, art and music seeds, codes, scenes.
struct EpisodePackage {
    int episode = 0;
    QString titleWord;
    QString pageLayout;   // the name of the layout its pages are drawn to
    int introSpaces = 0;
    int gameId = 0;
    enum class Engine { Earlier, Later };
    Engine engine = Engine::Earlier;
    QString trackingId;
    EngineOptions options;
    NumberFace numberFace;
    ArtSpec art;
    MusicSpec music;
    std::vector<BonusCode> bonusCodes;
    std::array<Scene, 3> scenes;

    const BonusCode* codeFor(BonusCode::Place place) const
    {
        for (const BonusCode& c : bonusCodes)
            if (c.place == place)
                return &c;
        return nullptr;
    }
};

} // namespace zorvik
