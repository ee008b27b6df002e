#pragma once

#include "runtime/display/display_object.h"

#include <memory>
#include <vector>

namespace rt {

class Stage;

// The single pointer of a phone, as a finger: it is over a node only while it
// is pressed. A press enters the node under it (over and roll-over), moves
// while pressed go out of and into nodes as the finger crosses them, and a
// release sends up and nothing else: the finger is simply gone.
class PointerInput {
public:
    explicit PointerInput(Stage& stage) : _stage(stage) {}

    void press(Point stagePoint, Modifiers modifiers);
    void move(Point stagePoint, Modifiers modifiers);
    void release(Point stagePoint, Modifiers modifiers);
    bool pressed() const { return _pressed; }
    // Forgets the press without sending anything (the window lost the pointer).
    void cancel();

private:
    using Path = std::vector<std::shared_ptr<DisplayObject>>;

    std::shared_ptr<DisplayObject> targetAt(Point stagePoint) const;
    void moveFocus(const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers);
    void enter(const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers);
    void send(EventType type, const std::shared_ptr<DisplayObject>& target, Point stagePoint, Modifiers modifiers,
              const std::shared_ptr<DisplayObject>& related = nullptr);
    void roll(EventType type, const Path& nodes, const Path& stillUnder, Point stagePoint, Modifiers modifiers,
              const std::shared_ptr<DisplayObject>& related);

    Stage& _stage;
    bool _pressed = false;
    // The node under the pressed pointer and its ancestors, innermost first
    // (held weakly: the stage is in it, and nodes may leave meanwhile).
    std::vector<std::weak_ptr<DisplayObject>> _overPath;
    // The text field that took the press, which follows a drag with its selection.
    std::weak_ptr<DisplayObject> _editedField;
};

}  // namespace rt
