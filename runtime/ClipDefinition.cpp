/*
 * Holds a clip's timeline as numbered frames, each with a label, a script and placements sorted by
 * depth. Frames count from 1: setting something on a lower number is ignored and on a higher one
 * grows the timeline, while lookups out of range answer with shared empty values. A change to the
 * placements or the length marks the spans stale, and the next spanAt rebuilds them all.
 */
#include "ClipDefinition.h"

#include <algorithm>

namespace rt {

namespace {
const std::string kNoLabel;
const std::vector<Placement> kNoPlacements;
const ClipDefinition::FrameScript kNoScript;
}  // namespace

ClipDefinition::ClipDefinition(int totalFrames)
{
    setTotalFrames(totalFrames);
}

void ClipDefinition::setTotalFrames(int n)
{
    // One frame remains even for a zero or negative n; shrinking drops the later frames with all
    // they hold.
    frames_.resize(size_t(std::max(1, n)));
    spansReady_ = false;
}

const ClipDefinition::Frame* ClipDefinition::frameAt(int frame) const
{
    return frame >= 1 && frame <= totalFrames() ? &frames_[size_t(frame - 1)] : nullptr;
}

void ClipDefinition::setLabel(int frame, std::string label)
{
    if (frame > totalFrames())
        setTotalFrames(frame);
    if (frame >= 1)
        frames_[size_t(frame - 1)].label = std::move(label);
}

const std::string& ClipDefinition::label(int frame) const
{
    const Frame* f = frameAt(frame);
    return f ? f->label : kNoLabel;
}

int ClipDefinition::frameOfLabel(const std::string& label) const
{
    for (int i = 0; i < totalFrames(); ++i) {
        // Frames without a label store an empty one, so an empty search must not match. The first
        // of duplicate labels wins, and 0 means none was found.
        if (!label.empty() && frames_[size_t(i)].label == label)
            return i + 1;
    }
    return 0;
}

void ClipDefinition::place(int frame, Placement p)
{
    if (frame < 1)
        return;
    if (frame > totalFrames())
        setTotalFrames(frame);
    auto& list = frames_[size_t(frame - 1)].placements;
    // A frame keeps one placement per depth: the new one replaces the old, and the sorted insert
    // keeps the list in depth order.
    std::erase_if(list, [&](const Placement& q) { return q.depth == p.depth; });
    list.insert(std::upper_bound(list.begin(), list.end(), p,
                                 [](const Placement& a, const Placement& b) { return a.depth < b.depth; }),
                std::move(p));
    spansReady_ = false;
}

void ClipDefinition::place(int firstFrame, int lastFrame, const Placement& p)
{
    for (int f = firstFrame; f <= lastFrame; ++f)
        place(f, p);
}

const std::vector<Placement>& ClipDefinition::placements(int frame) const
{
    const Frame* f = frameAt(frame);
    return f ? f->placements : kNoPlacements;
}

void ClipDefinition::setScript(int frame, FrameScript script)
{
    if (frame > totalFrames())
        setTotalFrames(frame);
    if (frame >= 1)
        frames_[size_t(frame - 1)].script = std::move(script);
}

const ClipDefinition::FrameScript& ClipDefinition::script(int frame) const
{
    const Frame* f = frameAt(frame);
    return f ? f->script : kNoScript;
}

// A placement takes over its span from the frame before when depth, symbol and name all match;
// otherwise it gets the next unused number. With nothing else placed, a symbol at depth 1 in
// frames 1, 2 and 4 has spans 0, 0 and 1, as the gap ends the first run.
void ClipDefinition::computeSpans() const
{
    int next = 0;
    for (size_t i = 0; i < frames_.size(); ++i) {
        Frame& f = frames_[i];
        f.spans.assign(f.placements.size(), -1);
        for (size_t k = 0; k < f.placements.size(); ++k) {
            const Placement& p = f.placements[k];
            int span = -1;
            if (i > 0) {
                const Frame& before = frames_[i - 1];
                for (size_t j = 0; j < before.placements.size(); ++j) {
                    const Placement& q = before.placements[j];
                    if (q.depth == p.depth && q.symbol == p.symbol && q.name == p.name)
                        span = before.spans[j];
                }
            }
            f.spans[k] = span >= 0 ? span : next++;
        }
    }
    spansReady_ = true;
}

int ClipDefinition::spanAt(int frame, int depth) const
{
    if (!spansReady_)
        computeSpans();
    const Frame* f = frameAt(frame);
    if (!f)
        return -1;
    for (size_t k = 0; k < f->placements.size(); ++k) {
        if (f->placements[k].depth == depth)
            return f->spans[k];
    }
    return -1;
}

}  // namespace rt
