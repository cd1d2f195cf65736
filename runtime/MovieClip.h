#pragma once

#include "ClipDefinition.h"
#include "Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A sprite with a timeline. A new clip stands at frame 1 and plays when it has
// more than one frame. Entering a frame creates the placed objects the previous
// frame lacked and removes those the new frame lacks; children added by code are
// never touched. The entered frame's script runs when the handler that caused the
// entry returns (its player's script queue), not inside the goto.
class MovieClip : public Sprite {
public:
    explicit MovieClip(std::shared_ptr<const ClipDefinition> definition = nullptr);
    ~MovieClip() override;

    int currentFrame() const { return current_; }
    int totalFrames() const;
    // The label of the current frame or, failing that, of the nearest one before it.
    std::string currentLabel() const;
    // The current frame's own label (empty when it has none).
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }
    bool playsTimeline() const override { return playing_; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    // Frames outside 1..totalFrames are clamped; an unknown label changes nothing
    // and answers false.
    bool gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // A script of this instance for a frame; it replaces the symbol's own script
    // there. An empty function removes it.
    void addFrameScript(int frame, std::function<void()> script);

    // One frame tick of a playing clip: the next frame, wrapping to 1.
    void advanceFrame();
    // Run by the script queue: the script of the frame the clip now stands at.
    void runCurrentFrameScript();

    const ClipDefinition* definition() const { return definition_.get(); }

protected:
    void childRemoved(DisplayObject* child) override;

private:
    struct Slot {
        int depth;
        int span;
        DisplayObject* object;
        Placement placement;
    };
    void setPlaying(bool playing)
    {
        if (playing != playing_) {
            playing_ = playing;
            noteTreeChange();
        }
    }
    void enterFrame(int frame);
    int resolve(const std::string& label) const;
    int insertionIndex(int depth) const;

    std::shared_ptr<const ClipDefinition> definition_;
    int current_ = 1;
    bool playing_ = false;
    std::vector<Slot> slots_;  // timeline-placed children
    std::map<int, std::function<void()>> instanceScripts_;
};

}  // namespace rt
