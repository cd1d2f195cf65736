#pragma once

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace game {

// The game-over page's controller, made at every visit of the page. For now it shows
// the final score and puts the page's message box and wait panel away; score
// submission, the other games and the page's own buttons come with the page's own work.
class gameOver {
public:
    gameOver(rt::MovieClip* page, int score, int level, int gameId, std::string highScorePath = {});

    int score() const { return score_; }
    int level() const { return level_; }
    int gameId() const { return gameId_; }
    const std::string& highScorePath() const { return highScorePath_; }

private:
    rt::MovieClip* page_;
    int score_;
    int level_;
    int gameId_;
    std::string highScorePath_;
};

}  // namespace game
