#pragma once

#include "runtime/display/display_object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// A node with children, drawn in order: the last child on top.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adds `child` on top; a child of this container moves to the top, a child
    // of another container leaves it first. Adding a node to itself or to one
    // of its descendants, or adding the stage, throws std::invalid_argument.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    // The same at `index` (0 is the bottom; the index counts without the child
    // when it is already here); an index outside 0..numChildren throws std::out_of_range.
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // Takes `child` off; false when it is not a child of this container.
    bool removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    // Moves a child to `index`; throws std::invalid_argument for a node that is
    // not a child and std::out_of_range for an index outside the children.
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    // The child's index, or -1.
    int getChildIndex(const DisplayObject* child) const;
    // Whether `node` is this container or one of its descendants.
    bool contains(const DisplayObject* node) const;
    // The first direct child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChildAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Whether pointer presses can reach the children. When not, a press on a
    // child targets this container (when it is mouse-enabled).
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    bool isContainer() const override { return true; }

protected:
    Rect contentBounds(const Transform& toSpace) const override;
    // For containers that manage some children themselves: inserts without the
    // checks of addChildAt (the child has no parent and index is in range).
    void insertChild(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    // Called after a child was added or taken off.
    virtual void childrenChanged() {}

private:
    void checkAdoptable(const std::shared_ptr<DisplayObject>& child) const;
    void detach(std::size_t index);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace rt
