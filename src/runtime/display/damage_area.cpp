#include "runtime/display/damage_area.h"

#include "runtime/display/display_object_container.h"
#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

// How far antialiased edges, hairlines and smoothed bitmaps reach past the
// bounds of what a node draws, in stage units.
constexpr double EDGE_REACH = 2;

// Whether the renderer draws the node at all (given that its ancestors are drawn).
bool drawsItself(const DisplayObject& node) {
    return node.visible() && !node.isMask() && node.scaleX() != 0 && node.scaleY() != 0 && !(node.alpha() <= 0);
}

// Stage units per unit of the node's own, for filter sizes.
double stageScaleOf(const Transform& toStage) { return std::sqrt(std::abs(toStage.scaleX * toStage.scaleY)); }

Rect clippedTo(const Rect& area, const std::optional<Rect>& clip) { return clip ? area.intersected(*clip) : area; }

}  // namespace

// Gathers what a subtree draws, and checks that each mask inside the subtree
// serves only nodes inside it.
class DamageWalk {
public:
    void visit(const DisplayObject& node, const Transform& toStage, bool drawn, std::optional<Rect> clip) {
        if (node.isMask()) _masks.push_back(&node);
        if (node.mask()) _maskUses.push_back(node.mask().get());
        drawn = drawn && drawsItself(node);
        if (drawn && node.mask()) {
            clip = clippedTo(node.mask()->getBounds(nullptr), clip);
            drawn = !clip->isEmpty();
        }
        if (drawn && !node.filters().empty()) {
            // The filters draw an image layer of the node's whole bounds.
            const Rect layer = toStage.map(node.getBounds(&node));
            if (!layer.isEmpty()) add(clippedTo(layer.adjusted(filterReach(node.filters(), stageScaleOf(toStage))), clip));
            drawn = false;
        }
        if (!node.isContainer()) {
            if (drawn) add(clippedTo(DamageArea::contentOf(node, toStage), clip));
            return;
        }
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            visit(*child, toStage.after(child->localTransform()), drawn, clip);
        }
    }

    const Rect& area() const { return _area; }

    bool masksServeOnlyInside() const {
        return std::all_of(_masks.begin(), _masks.end(), [this](const DisplayObject* mask) {
            return std::count(_maskUses.begin(), _maskUses.end(), mask) == mask->maskUserCount();
        });
    }

private:
    void add(const Rect& area) { _area = _area.united(area); }

    Rect _area;
    std::vector<const DisplayObject*> _masks;
    std::vector<const DisplayObject*> _maskUses;
};

Rect DamageArea::contentOf(const DisplayObject& node, const Transform& toStage) { return node.contentBounds(toStage); }

DamageArea::Target DamageArea::targetOf(const DisplayObject& changed) {
    const DisplayObject* target = &changed;
    bool insideMask = false;
    const DisplayObject* node = &changed;
    for (; node->parent() != nullptr; node = node->parent()) {
        insideMask = insideMask || node->isMask();
        if (!filtersAreLocal(node->filters())) target = node;
    }
    // Only a stage is a root that is a Stage; the cast is cheap next to the walk.
    auto* stage = const_cast<Stage*>(dynamic_cast<const Stage*>(node));
    if (stage == nullptr) return {};
    if (insideMask || target == stage) return {stage, nullptr};
    return {stage, target};
}

std::optional<Rect> DamageArea::of(const DisplayObject& node) {
    DamageWalk walk;
    walk.visit(node, node.globalTransform(), true, std::nullopt);
    if (!walk.masksServeOnlyInside()) return std::nullopt;
    Rect area = walk.area();
    // The ancestors below the stage (which draws none of its own settings).
    for (const DisplayObject* ancestor = node.parent(); ancestor != nullptr && ancestor->parent() != nullptr && !area.isEmpty();
         ancestor = ancestor->parent()) {
        if (!drawsItself(*ancestor)) return Rect{};
        if (!ancestor->filters().empty()) area = area.adjusted(filterReach(ancestor->filters(), stageScaleOf(ancestor->globalTransform())));
        if (ancestor->mask()) area = area.intersected(ancestor->mask()->getBounds(nullptr));
    }
    return area.isEmpty() ? Rect{} : area.adjusted(EDGE_REACH);
}

}  // namespace rt
