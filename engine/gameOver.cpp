#include "gameOver.h"

#include "MovieClip.h"
#include "TextField.h"

namespace game {

gameOver::gameOver(rt::MovieClip* page, int score, int level, int gameId, std::string highScorePath)
    : page_(page), score_(score), level_(level), gameId_(gameId), highScorePath_(std::move(highScorePath))
{
    if (!page_)
        return;
    if (auto* scoreText = page_->child<rt::TextField>("score_txt"))
        scoreText->setText(QString::number(score_));
}

}  // namespace game
