#pragma once

#include "ColorTransform.h"
#include "Filter.h"

#include <QTransform>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;
class Library;
class MovieClip;

// One object standing on a frame of a timeline.
struct Placement {
    int depth = 0;
    std::string symbol;  // linkage name in the library
    std::string name;    // instance name
    QTransform matrix;
    ColorTransform colorTransform;
    std::vector<Filter> filters;

    bool operator==(const Placement&) const = default;
};

// The timeline of a clip symbol: frames numbered from 1, labels, placements and
// frame scripts. Consecutive frames holding the same symbol under the same name at
// the same depth share one instance; a frame that lacks it ends it, so coming back
// makes a fresh one.
class ClipDefinition {
public:
    using FrameScript = std::function<void(MovieClip&)>;

    explicit ClipDefinition(int totalFrames = 1);

    int totalFrames() const { return int(frames_.size()); }
    void setTotalFrames(int n);

    void setLabel(int frame, std::string label);
    const std::string& label(int frame) const;
    // The frame of a label, 0 when there is none.
    int frameOfLabel(const std::string& label) const;

    void place(int frame, Placement p);
    void place(int firstFrame, int lastFrame, const Placement& p);
    const std::vector<Placement>& placements(int frame) const;

    void setScript(int frame, FrameScript script);
    const FrameScript& script(int frame) const;

    // Which run of consecutive frames a placement belongs to (-1: none at that depth).
    int spanAt(int frame, int depth) const;

    // The library the placed symbols come from (set when the definition is
    // registered). Once the library is gone, frames create nothing.
    std::shared_ptr<const Library> library() const { return library_.lock(); }
    void setLibrary(std::weak_ptr<const Library> lib) { library_ = std::move(lib); }

private:
    struct Frame {
        std::string label;
        std::vector<Placement> placements;  // by depth
        FrameScript script;
        std::vector<int> spans;             // parallel to placements
    };
    const Frame* frameAt(int frame) const;
    void computeSpans() const;

    mutable std::vector<Frame> frames_;
    mutable bool spansReady_ = false;
    std::weak_ptr<const Library> library_;
};

}  // namespace rt
