#include "EpisodePages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <TextField.h>

namespace {

const QSize kWindow(1310, 1011);

QImage renderPage(EpisodePages& pages, const std::string& label)
{
    pages.show(label);
    pages.player().advanceFrames(2);
    return pages.player().render(kWindow);
}

} // namespace

// Each page of episodes 5, 6 and 8 at the game window's size, written out to be looked at.
TEST(PageRender, WritesEveryPageOfThreeEpisodes)
{
    QDir().mkpath(QStringLiteral(PAGES_RENDER_DIR));
    for (int episode : {5, 6, 8}) {
        EpisodePages pages(episode);
        for (const char* label : {"startpage", "aboutGame", "gameover"}) {
            const QImage image = renderPage(pages, label);
            if (std::string(label) == "gameover") {
                // As the page's controller opens it: no message, the wait panel shrunk away.
                pages.find("gPage.msgBox_mc")->setVisible(false);
                pages.find("gPage.serverMsg")->setScaleX(0);
                pages.find("gPage.serverMsg")->setScaleY(0);
                pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover.png").arg(episode));
                pages.find("gPage.msgBox_mc")->setVisible(true);
                pages.findAs<rt::TextField>("gPage.msgBox_mc.msg_txt")->setText(QStringLiteral("Enter your name"));
                pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover-message.png").arg(episode));
                pages.find("gPage.msgBox_mc")->setVisible(false);
                pages.find("gPage.serverMsg")->setScaleX(1);
                pages.find("gPage.serverMsg")->setScaleY(1);
                pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gameover-wait.png").arg(episode));
                continue;
            }
            ASSERT_EQ(image.size(), kWindow);
            const QString file = QStringLiteral(PAGES_RENDER_DIR "/ep%1-%2.png").arg(episode).arg(QLatin1String(label));
            EXPECT_TRUE(image.save(file));
        }
        pages.setUpLevel(1, QPointF(300, 230));
        pages.player().advanceFrames(1);
        pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage.png").arg(episode));
        // The banners in mid-stage, the tip and the found animation.
        pages.find("levelmsg")->setY(150);
        pages.find("nxlevelmsg")->setX(375);
        pages.find("nxlevelmsg")->setY(330);
        pages.find("tipMsg")->setVisible(true);
        pages.findAs<rt::TextField>("tipMsg.text_txt")->setText(QStringLiteral("WalkThrough"));
        pages.find("tipMsg")->setX(480);
        pages.find("tipMsg")->setY(470);
        pages.find("tipMsg")->setScaleX(100 / 150.45);
        pages.findAs<rt::MovieClip>("lens")->gotoAndStop(2);
        pages.player().advanceFrames(5);
        pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage-banners.png").arg(episode));
        pages.find("pauseBg")->setVisible(true);
        pages.player().render(kWindow).save(QStringLiteral(PAGES_RENDER_DIR "/ep%1-gamepage-paused.png").arg(episode));
    }
}
