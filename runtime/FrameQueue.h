#pragma once

#include <deque>
#include <vector>

namespace rt {

class EventDispatcher;
class MovieClip;

// What one player shares between all its objects: the queue of frame scripts
// waiting to run, and every object that listens for its frame tick (the tick
// reaches them whether or not they are on the display list). The player owns it;
// objects hold it weakly, so one that outlives its player forgets nothing twice.
class FrameQueue {
public:
    // A clip entered a frame: its script runs when the running handler returns.
    void queueFrameScript(MovieClip* clip);
    void forgetClip(MovieClip* clip);
    bool hasQueued(const MovieClip* clip) const;
    // Runs queued scripts in order, including those queued by the scripts it runs
    // (a goto inside a frame script runs the next script after the current one).
    void runFrameScripts();
    bool hasQueuedScripts() const { return !scripts_.empty(); }

    void addFrameListener(EventDispatcher* d);
    void forgetFrameListener(EventDispatcher* d);
    bool hasFrameListener(const EventDispatcher* d) const;
    const std::vector<EventDispatcher*>& frameListeners() const { return frameListeners_; }

private:
    std::deque<MovieClip*> scripts_;
    std::vector<EventDispatcher*> frameListeners_;
    bool running_ = false;
};

}  // namespace rt
