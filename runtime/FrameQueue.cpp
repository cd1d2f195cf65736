/*
 * Holds clips and tick listeners as bare pointers, each at most once and in order of arrival. An
 * object has to be forgotten before it dies, or a pointer to it stays behind.
 */
#include "FrameQueue.h"

#include "MovieClip.h"

#include <algorithm>

namespace rt {

void FrameQueue::queueFrameScript(MovieClip* clip)
{
    if (std::find(scripts_.begin(), scripts_.end(), clip) == scripts_.end())
        scripts_.push_back(clip);
}

void FrameQueue::forgetClip(MovieClip* clip)
{
    std::erase(scripts_, clip);
}

bool FrameQueue::hasQueued(const MovieClip* clip) const
{
    return std::find(scripts_.begin(), scripts_.end(), clip) != scripts_.end();
}

void FrameQueue::runFrameScripts()
{
    if (running_)
        return;  // the outer pass picks up what this one would run
    // Clears the flag even if a script throws, so later passes are not blocked.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    while (!scripts_.empty()) {
        MovieClip* clip = scripts_.front();
        // Taken off before it runs, so a script that queues its own clip again gets another turn
        // at the back.
        scripts_.pop_front();
        std::shared_ptr<EventDispatcher> keep = clip->weak_from_this().lock();
        clip->runCurrentFrameScript();
    }
}

void FrameQueue::addFrameListener(EventDispatcher* d)
{
    if (std::find(frameListeners_.begin(), frameListeners_.end(), d) == frameListeners_.end())
        frameListeners_.push_back(d);
}

bool FrameQueue::hasFrameListener(const EventDispatcher* d) const
{
    return std::find(frameListeners_.begin(), frameListeners_.end(), d) != frameListeners_.end();
}

void FrameQueue::forgetFrameListener(EventDispatcher* d)
{
    std::erase(frameListeners_, d);
}

}  // namespace rt
