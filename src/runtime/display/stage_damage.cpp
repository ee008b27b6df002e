#include "runtime/display/stage_damage.h"

#include "runtime/display/damage_area.h"
#include "runtime/display/stage.h"

#include <cmath>

namespace rt {
namespace {

// Beyond this many separate rectangles their bounding rectangle is drawn.
constexpr std::size_t MAX_RECTS = 8;
// Beyond this many changed nodes in one drawing the whole stage is drawn (and
// a stage that nobody draws keeps no more).
constexpr std::size_t MAX_PENDING = 1024;

// Numbers each drawing of every stage, so that a node can tell whether it
// changed already since the last drawing of the stage it is on.
std::uint64_t nextDrawing() {
    static std::uint64_t counter = 0;
    return ++counter;
}

bool finiteRect(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.right()) && std::isfinite(r.bottom()); }

bool rectsOverlap(const Rect& a, const Rect& b) { return !a.intersected(b).isEmpty(); }

}  // namespace

StageDamage::StageDamage() : _drawing(nextDrawing()) {}

void StageDamage::nodeChanging(const DisplayObject& node) {
    if (_wholeStage || node._damageDrawing == _drawing) return;
    if (_pending.size() >= MAX_PENDING) {
        addWholeStage();
        return;
    }
    node._damageDrawing = _drawing;
    _pending.push_back(node.weak_from_this());
    add(DamageArea::of(node));
}

void StageDamage::addWholeStage() {
    _wholeStage = true;
    _rects.clear();
    _pending.clear();
}

void StageDamage::add(const std::optional<Rect>& area) {
    if (_wholeStage) return;
    if (!area || !finiteRect(*area)) {
        addWholeStage();
        return;
    }
    if (area->isEmpty()) return;
    Rect merged = *area;
    for (std::size_t i = 0; i < _rects.size();) {
        if (rectsOverlap(_rects[i], merged)) {
            merged = merged.united(_rects[i]);
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    _rects.push_back(merged);
    if (_rects.size() > MAX_RECTS) {
        Rect bounding;
        for (const Rect& r : _rects) bounding = bounding.united(r);
        _rects = {bounding};
    }
}

std::vector<Rect> StageDamage::take(const Stage& stage) {
    const std::vector<std::weak_ptr<const DisplayObject>> pending = std::move(_pending);
    for (const auto& weak : pending) {
        if (_wholeStage) break;
        const auto node = weak.lock();
        if (!node) continue;
        const DamageArea::Target target = DamageArea::targetOf(*node);
        if (target.stage != &stage) continue;
        add(target.node != nullptr ? DamageArea::of(*target.node) : std::nullopt);
    }
    const Rect bounds{0, 0, stage.stageWidth(), stage.stageHeight()};
    std::vector<Rect> result;
    if (_wholeStage) {
        if (!bounds.isEmpty()) result.push_back(bounds);
    } else {
        for (const Rect& r : _rects) {
            const Rect inside = r.intersected(bounds);
            if (!inside.isEmpty()) result.push_back(inside);
        }
    }
    reset();
    return result;
}

void StageDamage::reset() {
    _drawing = nextDrawing();
    _wholeStage = false;
    _rects.clear();
    _pending.clear();
}

}  // namespace rt
