#pragma once

#include <functional>
#include <string>

namespace rt {
class HttpClient;
class MovieClip;
class Navigator;
}  // namespace rt

namespace game {

// What the game reaches outside its movie: the browser (the walkthrough and the
// publisher's pages), the usage ping and the HTTP client of the game-over page. Any of
// them may be missing; the game then simply goes without. Sounds play through the
// player's own mixer.
struct EngineServices {
    rt::Navigator* navigator = nullptr;
    // The usage ping sent at every entry to the game page, with the root clip and the
    // episode's tracking identifier.
    std::function<void(rt::MovieClip& root, const std::string& trackingId)> track;
    // Hands the number just found to the lens, whose found animation in the later
    // engine shows it (the lens clip's `id`).
    std::function<void(rt::MovieClip& lens, int number)> setLensId;
    // Score submission, the games feed and its thumbnails.
    rt::HttpClient* http = nullptr;
};

}  // namespace game
