#pragma once

#include <MovieClip.h>

namespace zorvik {

// The lens of the game page. Besides its two frames it carries the number last found, `id`,
// which the found animation of the later engine shows in its flying copies.
class LensClip : public rt::MovieClip {
public:
    using rt::MovieClip::MovieClip;

    int id() const { return id_; }
    void setId(int id) { id_ = id; }

private:
    int id_ = 0;
};

} // namespace zorvik
