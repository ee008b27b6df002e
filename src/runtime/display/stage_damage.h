#pragma once

#include "runtime/display/geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;

// What a stage must draw again: the rectangles, in stage coordinates, that
// changed since the last drawing. For each changed node, where it was drawn
// (taken at its first change after a drawing, before that change) and where
// it is drawn at the next one (taken then).
class StageDamage {
public:
    StageDamage();

    // `node` (a target of DamageArea) is about to change, or changed without
    // moving what it draws.
    void nodeChanging(const DisplayObject& node);
    void addWholeStage();
    bool empty() const { return !_wholeStage && _rects.empty() && _pending.empty(); }

    // The rectangles to draw on `stage` again, within it, merged where they
    // overlap (the whole stage when an area could not be known), and a fresh
    // start for the next drawing.
    std::vector<Rect> take(const Stage& stage);

private:
    void add(const std::optional<Rect>& area);
    void reset();

    std::uint64_t _drawing;
    bool _wholeStage = false;
    std::vector<Rect> _rects;
    std::vector<std::weak_ptr<const DisplayObject>> _pending;
};

}  // namespace rt
