/*
 * Keeps one registry per thread and drains its queue of clips in runFrameScripts(), where a clip
 * runs the script of the frame it stands at by then. Both lists hold plain pointers, each at most
 * once, so an object must be forgotten before it dies.
 */
#include "MovieThread.h"

#include "MovieClip.h"

#include <algorithm>

namespace rt {

namespace {
// A plain flag with no destructor, so it can still be read after the registry is destroyed.
thread_local bool threadGone = false;
}

MovieThread& MovieThread::current()
{
    thread_local MovieThread thread;
    return thread;
}

MovieThread* MovieThread::ifAlive()
{
    return threadGone ? nullptr : &current();
}

MovieThread::~MovieThread()
{
    threadGone = true;
}

void MovieThread::queueFrameScript(MovieClip* clip)
{
    if (std::find(scripts_.begin(), scripts_.end(), clip) == scripts_.end())
        scripts_.push_back(clip);
}

void MovieThread::forgetClip(MovieClip* clip)
{
    std::erase(scripts_, clip);
}

void MovieThread::runFrameScripts()
{
    if (running_)
        return;  // the outer pass picks up what this one would run
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    while (!scripts_.empty()) {
        MovieClip* clip = scripts_.front();
        // Popped before the run, so that the script can queue its own clip again.
        scripts_.pop_front();
        std::shared_ptr<EventDispatcher> keep = clip->weak_from_this().lock();
        clip->runCurrentFrameScript();
    }
}

void MovieThread::addFrameListener(EventDispatcher* d)
{
    if (std::find(frameListeners_.begin(), frameListeners_.end(), d) == frameListeners_.end())
        frameListeners_.push_back(d);
}

void MovieThread::forgetFrameListener(EventDispatcher* d)
{
    std::erase(frameListeners_, d);
}

}  // namespace rt
