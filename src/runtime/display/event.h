#pragma once

#include "runtime/display/geometry.h"

#include <memory>

namespace rt {

class DisplayObject;

enum class EventType {
    PointerDown,
    PointerMove,
    PointerUp,
    // Over and out go to the node under a pressed pointer and bubble; roll-over
    // and roll-out go, without bubbling, to each node that the pointer entered or left.
    PointerOver,
    PointerOut,
    RollOver,
    RollOut,
    KeyDown,
    FocusIn,
    FocusOut,
    // A text field's text changed through the user's editing.
    Change,
    // Sent to the stage only.
    Resize,
    Activate,
    Deactivate,
};

// Modifier keys held with a key or a pointer event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// One event as it travels along its path. Pointer events carry the stage point;
// key events the key code and the modifiers; over, out and focus events the
// node on the other side of the change.
class Event {
public:
    Event(EventType type, std::shared_ptr<DisplayObject> target) : _type(type), _target(std::move(target)) {}

    EventType type() const { return _type; }
    // Where the event is addressed: the innermost node of its path.
    const std::shared_ptr<DisplayObject>& target() const { return _target; }
    // The node whose listeners run now.
    const std::shared_ptr<DisplayObject>& currentTarget() const { return _currentTarget; }
    void setCurrentTarget(std::shared_ptr<DisplayObject> node) { _currentTarget = std::move(node); }

    Point stagePoint() const { return _stagePoint; }
    double stageX() const { return _stagePoint.x; }
    double stageY() const { return _stagePoint.y; }
    void setStagePoint(Point p) { _stagePoint = p; }

    int keyCode() const { return _keyCode; }
    void setKeyCode(int code) { _keyCode = code; }
    Modifiers modifiers() const { return _modifiers; }
    void setModifiers(Modifiers m) { _modifiers = m; }

    const std::shared_ptr<DisplayObject>& relatedObject() const { return _related; }
    void setRelatedObject(std::shared_ptr<DisplayObject> node) { _related = std::move(node); }

    // A consumed key goes no further: neither to a text field's editing nor to
    // the system.
    void consume() { _consumed = true; }
    bool consumed() const { return _consumed; }

private:
    EventType _type;
    std::shared_ptr<DisplayObject> _target;
    std::shared_ptr<DisplayObject> _currentTarget;
    Point _stagePoint;
    int _keyCode = 0;
    Modifiers _modifiers;
    std::shared_ptr<DisplayObject> _related;
    bool _consumed = false;
};

}  // namespace rt
