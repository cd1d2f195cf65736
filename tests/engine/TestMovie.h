#pragma once

#include "EngineOptions.h"

#include <QPointF>
#include <memory>

namespace rt {
class Library;
}  // namespace rt

namespace game::testing {

// A small movie with the game's structure: the root timeline's six frames and labels,
// the start, about, game and game-over pages with every instance name the engine
// looks up, three level scenes with twenty number clips each, the marker, the miss
// message, the loading box and the two sounds. The artwork is plain shapes.
//
//   root: 1 (preloader) | 2 "startpage" start_btn, dummyFocus | 3 "gamepage" furniture
//         | 4 "levelUpPage" (empty) | 5 "aboutGame" ply_btn | 6 "gameover" gPage
//
//   game page, bottom to top:
//     mbg_cont[placeholder, bg_mc]  cont_mc[placeholder, bgObj]  mask_mc  lens
//     pause_btn mute_btn pcont_mc[placeholder, markers…] refpoint disptime
//     walkThrough_mc levelmsg nxlevelmsg tipMsg[text_txt] gamecomp
//     (later engine: timeOverMsg instrMsg[_txt] hit1…hit20)  pauseBg[resume_btn]
//
//   scene bgN: stage_mc (transparent, whole stage), picture, hit1…hit20 on a grid.
struct TestMovie {
    static std::shared_ptr<rt::Library> build(EngineVariant variant);

    // Where number n of a level's scene sits, in scene (= stage) coordinates.
    static QPointF numberAt(int level, int n);
    // A point of the scene's picture with no number near it.
    static QPointF emptySpot() { return {330, 440 - 15}; }

    static constexpr double bgsndMs = 2000;
    // Longer than the real click, so that a click is still sounding when a page
    // that stops every sound is entered.
    static constexpr double clicksndMs = 5000;
};

}  // namespace game::testing
