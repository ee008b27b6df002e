/*
 * Shows one numbered frame at a time by adding and removing timeline children as the frame
 * changes. Frame changes meet in showFrame, which compares where each entry stood before with
 * where it stands now and leaves children present on both frames untouched. The timeline owns its
 * nodes, so a child that is off the display keeps its state.
 */
#include "runtime/display/movie_clip.h"

#include <algorithm>

namespace rt {

bool MovieClip::TimelineChild::standsOn(int frame) const {
    return frames.empty() || std::binary_search(frames.begin(), frames.end(), frame);
}

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    for (const auto& label : _labels) {
        // The strict comparison lets the first label added win among several on one frame. With
        // labels on 1 and 5, frame 7 gives the one on 5.
        if (label.frame <= _currentFrame && (best == nullptr || label.frame > best->frame)) best = &label;
    }
    return best == nullptr ? std::string() : best->name;
}

void MovieClip::gotoAndStop(int frame) { showFrame(std::clamp(frame, 1, _totalFrames)); }

bool MovieClip::gotoAndStop(std::string_view label) {
    auto found = std::find_if(_labels.begin(), _labels.end(), [&](const FrameLabel& l) { return l.name == label; });
    if (found == _labels.end()) return false;
    gotoAndStop(found->frame);
    return true;
}

void MovieClip::setTotalFrames(int frames) {
    _totalFrames = std::max(1, frames);
    if (_currentFrame > _totalFrames) showFrame(_totalFrames);
}

void MovieClip::addFrameLabel(std::string name, int frame) {
    // Clamped to the present total, so the frame count has to be set before the labels.
    _labels.push_back({std::move(name), std::clamp(frame, 1, _totalFrames)});
}

void MovieClip::addTimelineChild(const std::shared_ptr<DisplayObject>& child, std::vector<int> frames) {
    if (!child) return;
    // enter() skips a child that has a parent, so the old one must let go first.
    if (child->parent() != nullptr) child->parent()->removeChild(child);
    // standsOn searches by bisection and needs sorted frames.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    _timeline.push_back({child, std::move(frames)});
    if (_timeline.back().standsOn(_currentFrame)) enter(_timeline.size() - 1);
}

void MovieClip::showFrame(int frame) {
    if (frame == _currentFrame) return;
    const int previous = _currentFrame;
    _currentFrame = frame;
    for (const auto& entry : _timeline) {
        // The parent check leaves alone a child that code has moved elsewhere.
        if (entry.standsOn(previous) && !entry.standsOn(frame) && entry.node->parent() == this) removeChild(entry.node);
    }
    for (std::size_t i = 0; i < _timeline.size(); ++i) {
        const auto& entry = _timeline[i];
        if (!entry.standsOn(previous) && entry.standsOn(frame)) enter(i);
    }
}

const MovieClip::TimelineChild* MovieClip::timelineEntryOf(const DisplayObject* node, std::size_t* index) const {
    for (std::size_t i = 0; i < _timeline.size(); ++i) {
        if (_timeline[i].node.get() == node) {
            *index = i;
            return &_timeline[i];
        }
    }
    return nullptr;
}

// Puts a timeline child that enters the display above the timeline children
// before it, so that the drawing order follows the timeline.
void MovieClip::enter(std::size_t timelineIndex) {
    const auto& node = _timeline[timelineIndex].node;
    // A child that code has moved into another container stays there.
    if (node->parent() != nullptr) return;
    std::size_t position = 0;
    // Looks from the top for the nearest child with a lower timeline index. With A and C shown
    // from a timeline A, B, C, entering B passes C, finds A at 0 and goes to position 1. Children
    // added by code are passed over; with no match the node goes to the bottom.
    for (std::size_t i = children().size(); i-- > 0;) {
        std::size_t entryIndex = 0;
        if (timelineEntryOf(children()[i].get(), &entryIndex) != nullptr && entryIndex < timelineIndex) {
            position = i + 1;
            break;
        }
    }
    insertChild(node, position);
}

}  // namespace rt
