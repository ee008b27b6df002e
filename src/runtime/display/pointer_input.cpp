/*
 * Turns presses, moves and releases at stage points into pointer events, focus changes and caret
 * calls. A press sets the focus, then enters the target and sends the down event; moves are
 * ignored unless a press is under way. The path under the pointer is remembered through weak
 * references between calls, and comparing it with the new path decides which nodes get out, over
 * and roll events.
 */
#include "runtime/display/pointer_input.h"

#include "runtime/display/hit_test.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_input_target.h"

#include <algorithm>

namespace rt {
namespace {

// Lists the target first and its root last. The shared pointers keep the nodes alive while
// handlers change the tree.
std::vector<std::shared_ptr<DisplayObject>> pathOf(const std::shared_ptr<DisplayObject>& target) {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* node = target.get(); node != nullptr; node = node->parent()) path.push_back(node->shared_from_this());
    return path;
}

bool inPath(const std::vector<std::shared_ptr<DisplayObject>>& path, const std::shared_ptr<DisplayObject>& node) {
    return std::find(path.begin(), path.end(), node) != path.end();
}

Event pointerEvent(EventType type, const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers,
                   const std::shared_ptr<DisplayObject>& related) {
    Event event(type, target);
    event.setStagePoint(stagePoint);
    event.setModifiers(modifiers);
    event.setRelatedObject(related);
    return event;
}

TextInputTarget* editable(const std::shared_ptr<DisplayObject>& node) {
    auto* target = dynamic_cast<TextInputTarget*>(node.get());
    return target != nullptr && target->acceptsTextInput() ? target : nullptr;
}

}  // namespace

std::shared_ptr<DisplayObject> PointerInput::targetAt(Point stagePoint) const {
    auto target = findPointerTarget(_stage, stagePoint);
    // Falls back to the stage, so callers always have a target.
    return target ? target : _stage.shared_from_this();
}

void PointerInput::send(EventType type, const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers,
                        const std::shared_ptr<DisplayObject>& related) {
    Event event = pointerEvent(type, target, stagePoint, modifiers, related);
    DisplayObject::dispatchAlongPath(event);
}

// Roll events go to each node of `nodes` that is not in `stillUnder`, without bubbling.
void PointerInput::roll(EventType type, const Path& nodes, const Path& stillUnder, Point stagePoint, Modifiers modifiers,
                        const std::shared_ptr<DisplayObject>& related) {
    for (const auto& node : nodes) {
        if (inPath(stillUnder, node)) continue;
        Event event = pointerEvent(type, node, stagePoint, modifiers, related);
        // Roll events skip dispatchAlongPath, so the current target is set by hand.
        event.setCurrentTarget(node);
        node->runListeners(event);
    }
}

void PointerInput::press(Point stagePoint, Modifiers modifiers) {
    // A second press without a release first ends the earlier one, so each down event is preceded
    // by the up event of the last.
    if (_pressed) release(stagePoint, modifiers);
    auto target = targetAt(stagePoint);
    moveFocus(target, stagePoint, modifiers);
    _pressed = true;
    enter(target, stagePoint, modifiers);
    send(EventType::PointerDown, target, stagePoint, modifiers);
}

void PointerInput::move(Point stagePoint, Modifiers modifiers) {
    if (!_pressed) return;
    auto target = targetAt(stagePoint);
    enter(target, stagePoint, modifiers);
    send(EventType::PointerMove, target, stagePoint, modifiers);
    if (auto field = _editedField.lock()) {
        // The handlers just run may have destroyed the field, made it refuse input or moved the
        // focus, so all three are checked again.
        if (auto* text = editable(field); text != nullptr && _stage.focus() == field) text->pointerDraggedTo(stagePoint);
    }
}

void PointerInput::release(Point stagePoint, Modifiers modifiers) {
    if (!_pressed) return;
    auto target = targetAt(stagePoint);
    // State is cleared before the up event goes out, so a handler that starts a new press does not
    // have it wiped afterwards. No out or roll-out events are sent for the nodes left.
    cancel();
    send(EventType::PointerUp, target, stagePoint, modifiers);
}

void PointerInput::cancel() {
    _pressed = false;
    _overPath.clear();
    _editedField.reset();
}

// A press on an input field gives it the focus and puts the caret under the
// finger; a press anywhere else takes the focus away.
void PointerInput::moveFocus(const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers) {
    auto* field = editable(target);
    if (field == nullptr) {
        _stage.setFocus(nullptr);
        return;
    }
    // Has to be read before setFocus makes it true. Shift is passed on only when the field already
    // had the focus.
    const bool alreadyFocused = _stage.focus() == target;
    _stage.setFocus(target);
    field->pointerPressedAt(stagePoint, alreadyFocused && modifiers.shift);
    _editedField = target;
    _stage.setSoftKeyboardVisible(true);
}

// Moves the pointer onto `target`: out of the old node and into the new one.
void PointerInput::enter(const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers) {
    Path oldPath;
    for (const auto& weak : _overPath) {
        // Nodes destroyed since the last call drop out here and get no roll-out.
        if (auto node = weak.lock()) oldPath.push_back(std::move(node));
    }
    // The front of the path is the old target itself; it is null after a release or once that node
    // is gone.
    const std::shared_ptr<DisplayObject> old = _overPath.empty() ? nullptr : _overPath.front().lock();
    if (old == target && old) return;
    Path newPath = pathOf(target);
    // Stored before any event is sent, so a handler that calls back into this class finds the new
    // path.
    _overPath.assign(newPath.begin(), newPath.end());
    if (old) {
        send(EventType::PointerOut, old, stagePoint, modifiers, target);
        // Only nodes missing from the other path are told. Moving from A to B inside the same
        // parent rolls out of A and over B, while the parent, being in both paths, hears neither
        // roll event.
        roll(EventType::RollOut, oldPath, newPath, stagePoint, modifiers, target);
    }
    send(EventType::PointerOver, target, stagePoint, modifiers, old);
    roll(EventType::RollOver, newPath, oldPath, stagePoint, modifiers, old);
}

}  // namespace rt
