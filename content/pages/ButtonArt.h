#pragma once

#include "PageLayout.h"

#include <QSizeF>

#include <memory>

namespace rt {
class DisplayObject;
class MovieClip;
class SimpleButton;
class Sprite;
}

namespace zorvik {

class TextMaker;

// The looks of the pages' buttons.
class ButtonArt {
public:
    // The game-over page's buttons: a rounded blue-to-black plate with a glossy upper half and
    // a cyan edge, a white label; pressed 10 % smaller; over, the plate pulses in a 20-frame loop.
    // The origin is the button's centre.
    static std::shared_ptr<rt::SimpleButton> glossy(const TextMaker& text, QSizeF size, const QString& label,
                                              double labelSize);
    // A start or about page button in the episode's look, centred on its origin.
    static std::shared_ptr<rt::SimpleButton> title(const TextMaker& text, const TitleButton& button);
    // A clip of `frames` frames whose frames brighten `face` and ease back; it loops or stops on
    // its last frame.
    enum class Ending { Loop, Stop };
    static std::shared_ptr<rt::MovieClip> pulse(std::shared_ptr<rt::DisplayObject> face, int frames, Ending ending,
                                                double strength = 60);
};

} // namespace zorvik
