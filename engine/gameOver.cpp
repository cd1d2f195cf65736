#include "gameOver.h"

#include "Container.h"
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
    // The message box and the wait panel cover the whole page: until they are called
    // for they stay out of the way, so that the page's buttons can be pressed.
    if (auto* box = page_->getChildByName("msgBox_mc"))
        box->setVisible(false);
    if (auto* wait = page_->child<rt::Container>("serverMsg")) {
        wait->setScaleX(0);
        wait->setScaleY(0);
        if (auto* ring = wait->getChildByName("circleLoader"))
            ring->setVisible(false);
    }
}

}  // namespace game
