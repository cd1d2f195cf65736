#pragma once

#include "ChannelCountSink.h"

#include "EngineOptions.h"
#include "GameLoader.h"
#include "GameSession.h"

#include "HeadlessPlayer.h"
#include "audio/SoundMixer.h"
#include "net/RecordingBrowserOpener.h"

#include <QPointF>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class MovieClip;
}

namespace reliability {

// One episode's real movie in the program's own game session, on the headless player's
// manual clock, with a silent output that counts the channels playing: a whole session,
// start page to game over and round again, driven by hand.
class SessionRig {
public:
    explicit SessionRig(int episode);

    int episode() const { return episode_; }
    rt::HeadlessPlayer& player() { return player_; }
    game::GameLoader& game() { return session_.game(); }
    const game::EngineOptions& options() const { return session_.options(); }
    const ChannelCountSink& sound() const { return *sink_; }
    rt::SoundMixer& mixer() { return session_.mixer(); }

    rt::DisplayObject* find(std::string_view path) const { return player_.find(path); }
    rt::MovieClip* clip(std::string_view path) const;
    std::string page() const { return game_->currentFrameLabel(); }
    bool onGamePage() const { return game_->currentFrame() == game::GameLoader::GameFrame; }
    bool paused() const;
    double now() { return player_.scheduler().now(); }

    void frames(int n) { player_.advanceFrames(n); }
    void pressAt(QPointF p);
    // Presses the middle of an object given by its path; false when there is none.
    bool press(std::string_view path);
    // Numbers of the level not yet found (the plain copy's clips still at frame 1).
    std::vector<int> unfound() const;
    // Points the lens at number n and answers a point where a press reaches it through
    // the lens (a frame passes for each point tried), or nothing.
    std::optional<QPointF> aimAt(int n);
    // Aims at number n and presses it; false when it could not be reached.
    bool hitNumber(int n);

private:
    std::unique_ptr<ChannelCountSink> makeSink();

    int episode_;
    ChannelCountSink* sink_ = nullptr;
    rt::RecordingBrowserOpener browser_;
    rt::HeadlessPlayer player_;
    zorvik::GameSession session_;
    game::GameLoader* game_ = nullptr;
};

}  // namespace reliability
