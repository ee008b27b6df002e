#pragma once

#include "runtime/display/event_dispatcher.h"
#include "runtime/display/filter.h"
#include "runtime/display/geometry.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObjectContainer;
class Stage;
class Tween;

// A node of the display tree. Nodes are shared objects (make them with
// std::make_shared); a parent holds its children, a child knows its parent
// without holding it.
//
// Placement: the node is scaled about its own origin by scaleX and scaleY, then
// moved to (x, y) in its parent's coordinates. Alpha is kept as set (tweens may
// overshoot past 1) and clamped to 0..1 only when drawn.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this node is on, or nullptr.
    Stage* stage() const;
    // The outermost ancestor (the node itself when it has no parent).
    const DisplayObject& root() const;

    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s);
    void setAlpha(double a);
    void setVisible(bool v);

    // Size of the node's bounds in its parent's coordinates. Setting one scales
    // the node so that its bounds take that size (nothing when its unscaled size
    // is zero); text fields override this to size their box.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The bounds of what the node and its descendants draw, in the coordinates
    // of `space` (nullptr: the root's coordinates), clipped by masks. Empty when
    // nothing is drawn.
    Rect getBounds(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // The placement of the node in its parent, and from its own coordinates to the root's.
    Transform localTransform() const { return {_scaleX, _scaleY, _x, _y}; }
    Transform globalTransform() const;

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters);

    // A node whose bounds clip this node's drawing and hit testing, read at the
    // moment of each use. A node that serves as a mask is neither drawn nor hit.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _maskUsers > 0; }
    // How many nodes use this node as their mask.
    int maskUserCount() const { return _maskUsers; }

    // Whether the node can be the target of pointer events. Its children follow
    // their own flags (and their container's mouseChildren).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    // A key/value store for code that keeps its state on a node.
    void setProperty(const std::string& key, std::any value);
    const std::any* property(const std::string& key) const;
    bool hasProperty(const std::string& key) const { return property(key) != nullptr; }
    void removeProperty(const std::string& key);
    template <class T>
    const T* propertyAs(const std::string& key) const {
        const std::any* value = property(key);
        return value == nullptr ? nullptr : std::any_cast<T>(value);
    }
    template <class T>
    T* propertyAs(const std::string& key) {
        auto found = _properties.find(key);
        return found == _properties.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // The tweens running on this node: the node keeps them alive while they run.
    const std::vector<std::shared_ptr<Tween>>& tweens() const { return _tweens; }
    void keepTween(std::shared_ptr<Tween> tween);
    void releaseTween(const Tween* tween);

    // Dispatches `event` to its target's path: the target first, then each
    // ancestor outwards. The path is fixed when the dispatch starts.
    static void dispatchAlongPath(Event& event);

    // Whether a pointer press can have this node as its target (shapes and
    // bitmaps pass their presses to their container).
    virtual bool isInteractive() const { return true; }
    // Whether the node's own drawing covers `local` (in its own coordinates).
    virtual bool hitsContent(Point local) const;
    virtual bool isContainer() const { return false; }

    // Tells the stage that what this node draws changes: call it before a
    // change that can move, resize or uncover what the node draws, or after one
    // that cannot (the stage takes where the node is drawn at the first call
    // after a drawing, and again at the next drawing). Nothing happens off the
    // stage beyond looking for it.
    void invalidate() const;

protected:
    // The unclipped bounds of the node's drawing mapped through `toSpace`, which
    // maps the node's own coordinates to the wanted space.
    virtual Rect contentBounds(const Transform& toSpace) const;

private:
    friend class DisplayObjectContainer;
    friend class DamageArea;
    friend class StageDamage;
    Rect boundsThrough(const Transform& toSpace) const;

    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::vector<Filter> _filters;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUsers = 0;
    // The stage drawing for which this node's area was last taken as changed.
    mutable std::uint64_t _damageDrawing = 0;
    std::map<std::string, std::any, std::less<>> _properties;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace rt
