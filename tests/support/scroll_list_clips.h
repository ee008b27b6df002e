#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/display/sprite.h"

#include <memory>
#include <string>

namespace hovrel::testing {

// Drawn clips for the scroll list tests: a list clip with `container` (at the
// list's origin) masked by a `maskContainer` of the given size, and item clips
// that draw a filled rectangle of their size.
struct ScrollListClips {
    static std::shared_ptr<rt::MovieClip> list(double maskWidth, double maskHeight, double originX = 0,
                                               double originY = 0);
    static std::shared_ptr<rt::MovieClip> item(double width, double height);
    // A slider bar for a list: the thumb `btnSlider` (two frames, thumb × thumb
    // units) over a `background` of the bar's length, across its axis.
    static std::shared_ptr<rt::MovieClip> sliderBar(bool horizontal, double length, double thumb);
};

}  // namespace hovrel::testing
