#pragma once

#include <functional>
#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

// A drawn slider: the thumb `btnSlider` is dragged along the bar and reports
// its place as a fraction from 0 to 1. The state lives with the thumb: the
// properties "onSlide" (the callback), "sliderType" and "sbhBounds" (the
// bounds of the bar with its thumb and `background`, in the bar's own
// coordinates).
class SliderBarHelper {
public:
    static constexpr int SLIDER_TYPE_V = 1;
    static constexpr int SLIDER_TYPE_H = 2;

    using OnSlide = std::function<void(double fraction)>;

    // Makes the thumb draggable: a press starts the drag (thumb frame 2);
    // while it lasts every pointer move reports; a release ends it (frame 1),
    // reporting once more when it happens over the thumb. Nothing without a
    // bar or a thumb.
    static void make(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, int type = SLIDER_TYPE_V,
                     OnSlide onSlide = nullptr);
    // Places the thumb at fraction `p` (brought into 0..1) of its travel.
    static void setSlider(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, double p);
    // Sets the length of the bar's background and takes the bounds again.
    static void scaleSlider(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, double v);
};

}  // namespace hovrel
