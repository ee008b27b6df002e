/*
 * Places a node in the display tree, measures it, and tells the stage when its look changes.
 * Setters of drawn properties skip an equal value and otherwise call invalidate before they store
 * the new one, because the stage measures where the node is drawn from its current state. Bounds
 * come from the virtual contentBounds, which boundsThrough clips by the mask.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/damage_area.h"
#include "runtime/display/display_object_container.h"
#include "runtime/display/stage.h"

#include <algorithm>

namespace rt {

DisplayObject::~DisplayObject() {
    if (!_mask) return;
    // The count falls before the call, so that a mask losing its last user no longer counts as one
    // when the stage looks for its target.
    --_mask->_maskUsers;
    _mask->invalidate();
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return *node;
}

Stage* DisplayObject::stage() const {
    // Only a stage is a root that is a Stage; the cast is cheap next to the walk.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(&root()));
}

void DisplayObject::setX(double x) {
    if (x == _x) return;
    invalidate();
    _x = x;
}

void DisplayObject::setY(double y) {
    if (y == _y) return;
    invalidate();
    _y = y;
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double s) {
    if (s == _scaleX) return;
    invalidate();
    _scaleX = s;
}

void DisplayObject::setScaleY(double s) {
    if (s == _scaleY) return;
    invalidate();
    _scaleY = s;
}

void DisplayObject::setScale(double s) {
    setScaleX(s);
    setScaleY(s);
}

void DisplayObject::setAlpha(double a) {
    if (a == _alpha) return;
    invalidate();
    _alpha = a;
}

void DisplayObject::setVisible(bool v) {
    if (v == _visible) return;
    invalidate();
    _visible = v;
}

double DisplayObject::width() const { return boundsThrough(localTransform()).width; }

double DisplayObject::height() const { return boundsThrough(localTransform()).height; }

void DisplayObject::setWidth(double w) {
    const double unscaled = boundsThrough(Transform{}).width;
    // Bounds 50 wide unscaled and w = 100 give a scaleX of 2, whatever the scale was before. With
    // no width, no factor fits, and the scale stays.
    if (unscaled > 0) setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
    const double unscaled = boundsThrough(Transform{}).height;
    if (unscaled > 0) setScaleY(h / unscaled);
}

Transform DisplayObject::globalTransform() const {
    Transform result = localTransform();
    for (const DisplayObject* node = _parent; node != nullptr; node = node->_parent) {
        // The parent's transform applies after what is gathered so far: x = 10 under a parent with
        // scale 2 at x = 5 becomes 10 * 2 + 5 = 25.
        result = node->localTransform().after(result);
    }
    return result;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    // In its own coordinates, where the node is placed does not matter.
    if (space == this) return boundsThrough(Transform{});
    Transform toSpace = globalTransform();
    if (space != nullptr) {
        const Transform spaceTransform = space->globalTransform();
        // A space scaled to zero has no inverse, so nothing can be expressed in it.
        if (!spaceTransform.invertible()) return {};
        toSpace = spaceTransform.inverse().after(toSpace);
    }
    return boundsThrough(toSpace);
}

Rect DisplayObject::boundsThrough(const Transform& toSpace) const {
    Rect content = contentBounds(toSpace);
    if (!_mask || content.isEmpty()) return content;
    const Transform global = globalTransform();
    if (!global.invertible()) return {};
    // The mask may lie elsewhere in the tree, so its bounds are taken in root coordinates. This
    // transform leads them back through the node's own coordinates into the wanted space, where
    // the content already is.
    const Transform rootToSpace = toSpace.after(global.inverse());
    return content.intersected(rootToSpace.map(_mask->getBounds(nullptr)));
}

Rect DisplayObject::contentBounds(const Transform&) const { return {}; }

bool DisplayObject::hitsContent(Point) const { return false; }

Point DisplayObject::localToGlobal(Point local) const { return globalTransform().map(local); }

Point DisplayObject::globalToLocal(Point global) const {
    const Transform transform = globalTransform();
    return transform.invertible() ? transform.unmap(global) : Point{};
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    if (filters == _filters) return;
    invalidate();
    _filters = std::move(filters);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // A node holding itself would never be freed, so masking by itself means no mask.
    if (mask.get() == this) mask = nullptr;
    if (mask == _mask) return;
    invalidate();
    // A node that becomes a mask is no longer drawn; one that stops being one is drawn again.
    if (mask) mask->invalidate();
    // Holds the old mask until its count is lowered and the stage is told, even if this node had
    // the last reference.
    const std::shared_ptr<DisplayObject> old = std::move(_mask);
    _mask = std::move(mask);
    if (_mask) ++_mask->_maskUsers;
    if (old) {
        --old->_maskUsers;
        old->invalidate();
    }
}

void DisplayObject::setProperty(const std::string& key, std::any value) { _properties[key] = std::move(value); }

const std::any* DisplayObject::property(const std::string& key) const {
    auto found = _properties.find(key);
    return found == _properties.end() ? nullptr : &found->second;
}

void DisplayObject::removeProperty(const std::string& key) { _properties.erase(key); }

void DisplayObject::keepTween(std::shared_ptr<Tween> tween) {
    if (tween && std::find(_tweens.begin(), _tweens.end(), tween) == _tweens.end()) _tweens.push_back(std::move(tween));
}

void DisplayObject::releaseTween(const Tween* tween) {
    // This may destroy the tween, when the node had the last reference to it.
    std::erase_if(_tweens, [tween](const std::shared_ptr<Tween>& kept) { return kept.get() == tween; });
}

void DisplayObject::invalidate() const {
    const DamageArea::Target target = DamageArea::targetOf(*this);
    if (target.stage != nullptr) target.stage->nodeChanging(target);
}

void DisplayObject::dispatchAlongPath(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* node = event.target().get(); node != nullptr; node = node->_parent) {
        // Shared references keep the path's nodes alive and in order, even if a listener takes one
        // off the tree. shared_from_this throws for a node that no shared_ptr owns.
        path.push_back(node->shared_from_this());
    }
    for (const auto& node : path) {
        event.setCurrentTarget(node);
        node->runListeners(event);
    }
    event.setCurrentTarget(nullptr);
}

}  // namespace rt
