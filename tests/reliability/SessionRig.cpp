/*
 * Drives a game session by hand: it finds clips by path, reads the state of the page and turns a
 * number into a press through the lens. The numbers are looked up by name, "hit1" to "hit20", in
 * the plain picture for their state and place, and in the magnified one for what the press must
 * reach.
 */
#include "SessionRig.h"

#include "GameRig.h"
#include "PackageMovie.h"

#include "Container.h"
#include "MovieClip.h"
#include "Player.h"

namespace reliability {

// makeSink() sets sink_ while session_ is being built, so sink_ must stay declared before
// session_; otherwise its nullptr initializer would run later and wipe the pointer.
SessionRig::SessionRig(int episode)
    : episode_(episode),
      session_(player_.player(), game::testing::PackageMovie::build(episode), makeSink(),
               zorvik::GameSession::Outside{game::testing::testAddresses(), &browser_,
                                            zorvik::GameSession::Network::Off})
{
    game_ = &session_.game();
}

std::unique_ptr<ChannelCountSink> SessionRig::makeSink()
{
    auto sink = std::make_unique<ChannelCountSink>();
    // The rig keeps a plain pointer for counting; ownership leaves with the return.
    sink_ = sink.get();
    return sink;
}

rt::MovieClip* SessionRig::clip(std::string_view path) const
{
    return dynamic_cast<rt::MovieClip*>(find(path));
}

bool SessionRig::paused() const
{
    const rt::MovieClip* pause = onGamePage() ? clip("pause_btn") : nullptr;
    return pause && pause->currentFrame() == 2;
}

void SessionRig::pressAt(QPointF p)
{
    player_.click(p);
}

bool SessionRig::press(std::string_view path)
{
    return player_.press(path);
}

std::vector<int> SessionRig::unfound() const
{
    std::vector<int> numbers;
    // An empty list can therefore also mean that the game page is not up.
    if (!onGamePage() || !game_->bg_mc)
        return numbers;
    for (int n = 1; n <= 20; ++n) {
        auto* number = game_->bg_mc->child<rt::MovieClip>("hit" + std::to_string(n));
        if (number && number->currentFrame() == 1)
            numbers.push_back(n);
    }
    return numbers;
}

std::optional<QPointF> SessionRig::aimAt(int n)
{
    if (!game_->bg_mc || !game_->bgObj)
        return std::nullopt;
    const std::string name = "hit" + std::to_string(n);
    rt::DisplayObject* plain = game_->bg_mc->getChildByName(name);
    rt::DisplayObject* magnified = game_->bgObj->getChildByName(name);
    if (!plain || !magnified)
        return std::nullopt;
    // The number's origin lies about its middle; where page furniture stands over it,
    // another point of the number will do.
    const QRectF box = plain->getBounds(nullptr);
    std::vector<QPointF> candidates{plain->localToGlobal({0, 0})};
    // The steps give 0.2, 0.5 and 0.8 of each side, nine points after the origin: a box 50 wide
    // from 100 is tried at 110, 125 and 140.
    for (double fy = 0.2; fy < 0.9; fy += 0.3)
        for (double fx = 0.2; fx < 0.9; fx += 0.3)
            candidates.emplace_back(box.left() + fx * box.width(), box.top() + fy * box.height());
    return rt::firstPointReaching(player_.player(), *magnified, candidates, [this](QPointF p) {
        player_.mouseMove(p.x(), p.y());
        frames(1);
        return onGamePage() && game_->bgObj;  // a page left meanwhile ends the aim
    });
}

bool SessionRig::hitNumber(int n)
{
    const std::optional<QPointF> p = aimAt(n);
    if (p)
        pressAt(*p);
    return bool(p);
}

}  // namespace reliability
