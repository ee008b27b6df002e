#pragma once

#include "runtime/display/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// A sprite with numbered frames (from 1) and optional frame labels. Its
// timeline children stand on some frames or on all of them; a child that
// stands on several frames is the same object on each, so its state survives
// frame changes. A clip never plays: it shows the frame it was sent to.
// Children added by code are not on the timeline and stay on every frame.
class MovieClip : public Sprite {
public:
    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _totalFrames; }
    // The label of the current frame or, when it has none, of the nearest
    // labelled frame before it; empty when there is none.
    std::string currentLabel() const;
    const std::vector<FrameLabel>& labels() const { return _labels; }

    // Shows `frame`, brought into 1..totalFrames.
    void gotoAndStop(int frame);
    // Shows the frame of `label`; false (and no change) for an unknown label.
    bool gotoAndStop(std::string_view label);

    // Building the timeline (the asset library does this): the number of
    // frames, labels, and children with the frames they stand on (empty: all
    // frames), in drawing order from the bottom.
    void setTotalFrames(int frames);
    void addFrameLabel(std::string name, int frame);
    void addTimelineChild(const std::shared_ptr<DisplayObject>& child, std::vector<int> frames = {});

private:
    struct TimelineChild {
        std::shared_ptr<DisplayObject> node;
        std::vector<int> frames;  // sorted; empty: every frame
        bool standsOn(int frame) const;
    };

    void showFrame(int frame);
    void enter(std::size_t timelineIndex);
    const TimelineChild* timelineEntryOf(const DisplayObject* node, std::size_t* index) const;

    int _currentFrame = 1;
    int _totalFrames = 1;
    std::vector<FrameLabel> _labels;
    std::vector<TimelineChild> _timeline;
};

}  // namespace rt
