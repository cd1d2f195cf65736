#pragma once

#include "PageLayout.h"
#include "TextMaker.h"

#include <ClipDefinition.h>
#include <Library.h>
#include <Sprite.h>

#include <functional>
#include <memory>
#include <string>

namespace zorvik {

// Artwork that takes no presses: a press on it reaches whatever lies beneath.
inline std::shared_ptr<rt::Sprite> decoration()
{
    auto s = std::make_shared<rt::Sprite>();
    s->setMouseEnabled(false);
    s->setMouseChildren(false);
    return s;
}

class EpisodeMovie;
class SoundCues;

// What the symbol builders share while they fill an episode's library.
struct SymbolKit {
    rt::Library& library;
    const EpisodeMovie& movie;
    const PageLayout& layout;
    std::shared_ptr<const TextMaker> text;
    std::shared_ptr<SoundCues> cues;

    // A placement at a spot (origin and scale).
    static rt::Placement at(int depth, std::string symbol, std::string name, const Spot& spot)
    {
        rt::Placement p;
        p.depth = depth;
        p.symbol = std::move(symbol);
        p.name = std::move(name);
        p.matrix = QTransform(spot.scaleX, 0, 0, spot.scaleY, spot.x, spot.y);
        return p;
    }
    // A fresh timeline registered under its name, ready for placements.
    std::shared_ptr<rt::ClipDefinition> clip(const std::string& name, int frames) const
    {
        auto def = std::make_shared<rt::ClipDefinition>(frames);
        library.defineClip(name, def);
        return def;
    }
};

} // namespace zorvik
