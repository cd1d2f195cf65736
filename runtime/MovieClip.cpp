/*
 * Keeps a clip's children in step with the frames of its definition. Gotos and frame ticks lead to
 * enterFrame(), which arranges for the frame's script, drops the slots whose span has ended, then
 * updates or creates the placed objects. slots_ is the shared record: childRemoved() blanks an
 * entry, insertionIndex() reads the entries for stacking, and enterFrame() compares them with the
 * new frame.
 */
#include "MovieClip.h"

#include "Library.h"
#include "FrameQueue.h"

#include <algorithm>

namespace rt {

MovieClip::MovieClip(std::shared_ptr<const ClipDefinition> definition) : definition_(std::move(definition))
{
    playing_ = totalFrames() > 1;
    // No frame has the number 0, so enterFrame(1) sees a change and builds the first frame instead
    // of returning early.
    current_ = 0;
    enterFrame(1);
}

MovieClip::~MovieClip()
{
    if (auto home = frameHome_.lock())
        home->forgetClip(this);
}

int MovieClip::totalFrames() const
{
    return definition_ ? definition_->totalFrames() : 1;
}

std::string MovieClip::currentLabel() const
{
    if (!definition_)
        return {};
    for (int f = current_; f >= 1; --f) {
        if (!definition_->label(f).empty())
            return definition_->label(f);
    }
    return {};
}

std::string MovieClip::currentFrameLabel() const
{
    return definition_ ? definition_->label(current_) : std::string();
}

int MovieClip::resolve(const std::string& label) const
{
    return definition_ ? definition_->frameOfLabel(label) : 0;
}

bool MovieClip::gotoAndStop(int frame)
{
    setPlaying(false);
    // For the frame the clip already stands at, only the playing state changes: enterFrame()
    // returns early and the script is not queued again.
    enterFrame(std::clamp(frame, 1, totalFrames()));
    return true;
}

bool MovieClip::gotoAndStop(const std::string& label)
{
    const int frame = resolve(label);
    return frame > 0 && gotoAndStop(frame);
}

bool MovieClip::gotoAndPlay(int frame)
{
    setPlaying(true);
    enterFrame(std::clamp(frame, 1, totalFrames()));
    return true;
}

bool MovieClip::gotoAndPlay(const std::string& label)
{
    const int frame = resolve(label);
    return frame > 0 && gotoAndPlay(frame);
}

void MovieClip::nextFrame()
{
    // On the last frame this still stops the clip, though it stays where it is.
    gotoAndStop(std::min(current_ + 1, totalFrames()));
}

void MovieClip::prevFrame()
{
    gotoAndStop(std::max(current_ - 1, 1));
}

void MovieClip::addFrameScript(int frame, std::function<void()> script)
{
    if (script)
        instanceScripts_[frame] = std::move(script);
    else
        instanceScripts_.erase(frame);
}

void MovieClip::advanceFrame()
{
    if (!playing_ || totalFrames() <= 1)
        return;
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::runCurrentFrameScript()
{
    const int frame = current_;
    if (auto it = instanceScripts_.find(frame); it != instanceScripts_.end()) {
        auto script = it->second;  // the script may replace itself
        script();
    } else if (definition_ && definition_->script(frame)) {
        definition_->script(frame)(*this);
    }
}

void MovieClip::childRemoved(DisplayObject* child)
{
    // The slot stays until its run of frames ends, so the timeline does not bring
    // back what the code took away.
    for (Slot& s : slots_) {
        if (s.object == child)
            s.object = nullptr;
    }
}

int MovieClip::insertionIndex(int depth) const
{
    // Timeline objects stack by depth among themselves, below what code added.
    const Slot* above = nullptr;
    const Slot* below = nullptr;
    for (const Slot& s : slots_) {
        // An emptied slot has no child to take an index from.
        if (!s.object)
            continue;
        if (s.depth > depth && (!above || s.depth < above->depth))
            above = &s;
        if (s.depth < depth && (!below || s.depth > below->depth))
            below = &s;
    }
    // With objects at depths 1 and 5, depth 3 takes the index of the one at 5 and pushes it up,
    // while depth 9 goes right after it.
    if (above)
        return getChildIndex(above->object);
    if (below)
        return getChildIndex(below->object) + 1;
    return 0;
}

void MovieClip::enterFrame(int frame)
{
    if (frame == current_)
        return;
    current_ = frame;
    if (auto home = frameHome())
        home->queueFrameScript(this);
    else
        scriptWaits_ = true;
    if (!definition_)
        return;

    // Leave: whatever the new frame does not continue goes.
    for (size_t i = 0; i < slots_.size();) {
        // A copy, since the erase below destroys the entry. The slot goes before the child does,
        // so childRemoved() has no entry left to blank for it.
        const Slot s = slots_[i];
        // The same depth is not enough to stay: another span there drops the old object, and the
        // loop below makes a new one.
        if (definition_->spanAt(frame, s.depth) == s.span) {
            ++i;
            continue;
        }
        slots_.erase(slots_.begin() + long(i));
        if (s.object && s.object->parent() == this)
            removeChild(s.object);
    }

    // Enter: continue what stays (taking the new frame's placement when it
    // changed) and create what is new.
    for (const Placement& p : definition_->placements(frame)) {
        const int span = definition_->spanAt(frame, p.depth);
        auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.depth == p.depth; });
        if (it != slots_.end()) {
            // An unchanged placement is not applied again, so a matrix or filter set by code lasts
            // until the timeline changes the placement. An emptied slot is passed over and creates
            // nothing.
            if (it->object && !(it->placement == p)) {
                it->object->setMatrix(p.matrix);
                it->object->setColorTransform(p.colorTransform);
                it->object->setFilters(p.filters);
                it->placement = p;
            }
            continue;
        }
        const std::shared_ptr<const Library> lib = definition_->library();
        std::shared_ptr<DisplayObject> obj = lib ? lib->create(p.symbol) : nullptr;
        // No slot is recorded, so the next frame entered with this placement tries again.
        if (!obj)
            continue;
        obj->setName(p.name);
        obj->setMatrix(p.matrix);
        obj->setColorTransform(p.colorTransform);
        obj->setFilters(p.filters);
        const int index = insertionIndex(p.depth);
        addChildAt(obj, index);
        slots_.push_back(Slot{p.depth, span, obj.get(), p});
    }
}

}  // namespace rt
