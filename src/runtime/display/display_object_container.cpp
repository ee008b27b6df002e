/*
 * Keeps the ordered children and the parent pointers that must agree with them. Adding runs
 * through checkAdoptable and insertChild, removal through detach, and setChildIndex only reorders.
 * A child is reported to the stage after it is inserted but before it is taken off, because the
 * stage is found by walking up its parents.
 */
#include "runtime/display/display_object_container.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may live on through other shared references, and their plain parent pointers would
    // dangle.
    for (const auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::checkAdoptable(const std::shared_ptr<DisplayObject>& child) const {
    if (!child) throw std::invalid_argument("addChild: no child given");
    if (dynamic_cast<const Stage*>(child.get()) != nullptr) throw std::invalid_argument("addChild: the stage cannot be a child");
    // contains climbs from this container towards the root, so it finds the child both as this
    // container and as an ancestor of it. Such a link would close a loop that root() never leaves.
    if (child->isContainer() && static_cast<const DisplayObjectContainer&>(*child).contains(this)) {
        throw std::invalid_argument("addChild: a node cannot be added to itself or to one of its descendants");
    }
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    checkAdoptable(child);
    if (child->_parent == this) {
        setChildIndex(child, numChildren() - 1);
        return;
    }
    if (child->_parent != nullptr) child->_parent->removeChild(child);
    insertChild(child, _children.size());
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    checkAdoptable(child);
    if (child->_parent == this) {
        setChildIndex(child, index);
        return;
    }
    // Checked before the child leaves its old parent, so that a bad index changes nothing. An
    // index equal to numChildren() appends.
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index outside the children");
    if (child->_parent != nullptr) child->_parent->removeChild(child);
    insertChild(child, static_cast<std::size_t>(index));
}

void DisplayObjectContainer::insertChild(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->_parent = this;
    childrenChanged();
    // After the insertion: where the child is drawn now is all it changes.
    child->invalidate();
}

bool DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    const int index = getChildIndex(child.get());
    if (index < 0) return false;
    detach(static_cast<std::size_t>(index));
    return true;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index outside the children");
    // This copy keeps the child alive for the caller after the list gives it up.
    auto child = _children[static_cast<std::size_t>(index)];
    detach(static_cast<std::size_t>(index));
    return child;
}

void DisplayObjectContainer::detach(std::size_t index) {
    // While the child is still here, so that its stage takes where it was drawn.
    _children[index]->invalidate();
    // Held here so that the child outlives its place in the list while its parent pointer is
    // cleared.
    auto child = std::move(_children[index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    childrenChanged();
}

// Takes the top child each time, so no others shift; childrenChanged runs once for each child.
void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) detach(_children.size() - 1);
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    const int current = getChildIndex(child.get());
    if (current < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index outside the children");
    if (current == index) return;
    child->invalidate();
    auto moved = _children[static_cast<std::size_t>(current)];
    _children.erase(_children.begin() + current);
    // The index counts without the child: in A B C, moving A to 2 first leaves B C, then gives B C
    // A.
    _children.insert(_children.begin() + index, std::move(moved));
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (; node != nullptr; node = node->parent()) {
        if (node == this) return true;
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

Rect DisplayObjectContainer::contentBounds(const Transform& toSpace) const {
    Rect bounds;
    // Each child is clipped by its own mask before its bounds join the union. Its local transform
    // applies first, then toSpace.
    for (const auto& child : _children) bounds = bounds.united(child->boundsThrough(toSpace.after(child->localTransform())));
    return bounds;
}

}  // namespace rt
