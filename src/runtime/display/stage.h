#pragma once

#include "runtime/display/display_object_container.h"
#include "runtime/display/damage_area.h"
#include "runtime/display/pointer_input.h"
#include "runtime/display/stage_damage.h"
#include "runtime/display/stage_host.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// The root of the display tree that the window shows. The backend feeds it
// the window's size, pointer, keys, text and activation; the stage dispatches
// them to its nodes. Stage coordinates are the window's.
class Stage : public DisplayObjectContainer {
public:
    Stage();
    ~Stage() override;

    void setHost(StageHost* host);
    StageHost* host() const { return _host; }

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    // Takes the window's size; a change sends Resize to the stage.
    void setSize(double width, double height);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);

    // The node with the keyboard focus (nullptr: none). Setting it sends
    // FocusOut to the old node and FocusIn to the new one, both bubbling.
    std::shared_ptr<DisplayObject> focus() const;
    void setFocus(const std::shared_ptr<DisplayObject>& node);

    void setPointerShape(PointerShape shape);
    void setPointerVisible(bool visible);
    void setSoftKeyboardVisible(bool visible);
    // Ends the application (through the host).
    void exit();

    // Drawing: whether a drawing was asked for since the last one.
    bool renderRequested() const { return _renderRequested; }
    // Asks the host for a drawing (once until the request is cleared).
    void requestRender();
    void clearRenderRequest() { _renderRequested = false; }
    // Marks the whole stage to be drawn again.
    void invalidateAll();
    // What to draw: the rectangles, in stage coordinates and within the stage,
    // that changed since the last call (the whole stage after a resize, a new
    // colour or a change whose area is not known). Clears the render request,
    // so that the next change asks again.
    std::vector<Rect> takeDamage();
    // Tells the host that the focus, caret or edited text changed.
    void notifyInputState();

    // Input from the window, in stage coordinates.
    void pointerDown(Point p, Modifiers modifiers = {});
    void pointerMove(Point p, Modifiers modifiers = {});
    void pointerUp(Point p, Modifiers modifiers = {});
    void pointerCancel();
    bool pointerPressed() const { return _pointer.pressed(); }
    // A key-down: sent to the focused node (or the stage) and its ancestors;
    // unless a listener consumes it, an input field with the focus applies its
    // editing keys. True when the key was consumed or used, so that the system
    // should not handle it.
    bool keyDown(int keyCode, Modifiers modifiers = {});
    // Text typed, pasted or committed by an input method, for the focused field.
    void textInput(std::string_view utf8);
    // The input method's text under composition, shown in the focused field.
    void textComposition(std::string_view utf8);
    void activate();
    void deactivate();

private:
    friend class DisplayObject;
    // A node on this stage changes (see DisplayObject::invalidate).
    void nodeChanging(const DamageArea::Target& target);
    void dispatchToStage(EventType type);

    StageHost* _host = nullptr;
    double _width = 0;
    double _height = 0;
    std::uint32_t _color = 0x000000;
    std::weak_ptr<DisplayObject> _focus;
    bool _renderRequested = false;
    StageDamage _damage;
    PointerInput _pointer;
};

}  // namespace rt
