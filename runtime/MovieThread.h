#pragma once

#include <deque>
#include <vector>

namespace rt {

class EventDispatcher;
class MovieClip;

// What the movie thread shares between all its objects: the queue of frame
// scripts waiting to run, and every object that listens for the frame tick (the
// tick reaches them whether or not they are on the display list).
class MovieThread {
public:
    static MovieThread& current();
    // Null once the thread's registry is gone (objects outliving it at exit).
    static MovieThread* ifAlive();
    ~MovieThread();

    // A clip entered a frame: its script runs when the running handler returns.
    void queueFrameScript(MovieClip* clip);
    void forgetClip(MovieClip* clip);
    // Runs queued scripts in order, including those queued by the scripts it runs
    // (a goto inside a frame script runs the next script after the current one).
    void runFrameScripts();
    bool hasQueuedScripts() const { return !scripts_.empty(); }

    void addFrameListener(EventDispatcher* d);
    void forgetFrameListener(EventDispatcher* d);
    const std::vector<EventDispatcher*>& frameListeners() const { return frameListeners_; }

private:
    std::deque<MovieClip*> scripts_;
    std::vector<EventDispatcher*> frameListeners_;
    bool running_ = false;
};

}  // namespace rt
