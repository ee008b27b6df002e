/*
 * Turns the window's input into events for the display tree, and the tree's changes into requests
 * to the host. Pointer calls go to the pointer input, keys and text to the focused node, size and
 * activation to the stage's own listeners. Changes gather as damage and ask for one drawing until
 * takeDamage or clearRenderRequest ends the request.
 */
#include "runtime/display/stage.h"

#include "runtime/display/text_input_target.h"
#include "runtime/text/utf.h"

namespace rt {
namespace {

// Null for a null node, for another kind of node and for a field that takes no text now.
TextInputTarget* textTarget(const std::shared_ptr<DisplayObject>& node) {
    auto* target = dynamic_cast<TextInputTarget*>(node.get());
    return target != nullptr && target->acceptsTextInput() ? target : nullptr;
}

}  // namespace

Stage::Stage() : _pointer(*this) {}

Stage::~Stage() = default;

void Stage::setHost(StageHost* host) {
    _host = host;
    // requestRender stays silent while a request is pending, so one made before this host came
    // must be repeated here.
    if (_host != nullptr && _renderRequested) _host->requestRender();
}

void Stage::setSize(double width, double height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    invalidateAll();
    dispatchToStage(EventType::Resize);
}

void Stage::setColor(std::uint32_t rgb) {
    // The top byte is dropped before comparing: 0xFF336699 equals a current 0x336699 and draws
    // nothing again.
    rgb &= 0xFFFFFF;
    if (rgb == _color) return;
    _color = rgb;
    invalidateAll();
}

std::shared_ptr<DisplayObject> Stage::focus() const {
    auto node = _focus.lock();
    // A focused node that left the stage counts as no focus, though _focus still refers to it.
    return node && node->stage() == this ? node : nullptr;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& node) {
    auto old = focus();
    if (old == node) return;
    // Stored before the events, so that FocusOut listeners already see the new focus.
    _focus = node;
    if (old) {
        if (auto* target = dynamic_cast<TextInputTarget*>(old.get())) target->focusChanged(false);
        Event out(EventType::FocusOut, old);
        out.setRelatedObject(node);
        dispatchAlongPath(out);
    }
    // A FocusOut listener may have moved the focus again, and that nested call sent its own
    // FocusIn. A node outside this stage fails here too.
    if (node && focus() == node) {
        if (auto* target = dynamic_cast<TextInputTarget*>(node.get())) target->focusChanged(true);
        Event in(EventType::FocusIn, node);
        in.setRelatedObject(old);
        dispatchAlongPath(in);
    }
    if (!textTarget(focus())) setSoftKeyboardVisible(false);
    requestRender();
    notifyInputState();
}

void Stage::setPointerShape(PointerShape shape) {
    if (_host != nullptr) _host->setPointerShape(shape);
}

void Stage::setPointerVisible(bool visible) {
    if (_host != nullptr) _host->setPointerVisible(visible);
}

void Stage::setSoftKeyboardVisible(bool visible) {
    if (_host != nullptr) _host->setSoftKeyboardVisible(visible);
}

void Stage::exit() {
    if (_host != nullptr) _host->exit();
}

void Stage::requestRender() {
    if (_renderRequested) return;
    _renderRequested = true;
    if (_host != nullptr) _host->requestRender();
}

void Stage::invalidateAll() {
    _damage.addWholeStage();
    requestRender();
}

void Stage::nodeChanging(const DamageArea::Target& target) {
    if (target.node != nullptr) {
        _damage.nodeChanging(*target.node);
    } else {
        _damage.addWholeStage();
    }
    requestRender();
}

std::vector<Rect> Stage::takeDamage() {
    _renderRequested = false;
    return _damage.take(*this);
}

void Stage::notifyInputState() {
    if (_host != nullptr) _host->inputStateChanged();
}

void Stage::pointerDown(Point p, Modifiers modifiers) { _pointer.press(p, modifiers); }

void Stage::pointerMove(Point p, Modifiers modifiers) { _pointer.move(p, modifiers); }

void Stage::pointerUp(Point p, Modifiers modifiers) { _pointer.release(p, modifiers); }

void Stage::pointerCancel() { _pointer.cancel(); }

bool Stage::keyDown(int keyCode, Modifiers modifiers) {
    auto target = focus();
    if (!target) target = shared_from_this();
    Event event(EventType::KeyDown, target);
    event.setKeyCode(keyCode);
    event.setModifiers(modifiers);
    dispatchAlongPath(event);
    if (event.consumed()) return true;
    // Asks for the focus anew, since a KeyDown listener may have moved it.
    auto* field = textTarget(focus());
    return field != nullptr && field->applyEditingKey(keyCode, modifiers);
}

void Stage::textInput(std::string_view utf8) {
    // The local pointer keeps the field alive while it handles the text.
    auto node = focus();
    if (auto* field = textTarget(node)) field->insertTypedText(toUtf16(utf8));
}

void Stage::textComposition(std::string_view utf8) {
    auto node = focus();
    if (auto* field = textTarget(node)) field->setCompositionText(toUtf16(utf8));
}

void Stage::activate() { dispatchToStage(EventType::Activate); }

void Stage::deactivate() {
    // The press is forgotten first, so Deactivate listeners find no pointer pressed.
    _pointer.cancel();
    dispatchToStage(EventType::Deactivate);
}

// Runs the stage's listeners directly, without a path. shared_from_this needs a stage owned by a
// shared_ptr and throws otherwise.
void Stage::dispatchToStage(EventType type) {
    Event event(type, shared_from_this());
    event.setCurrentTarget(shared_from_this());
    runListeners(event);
}

}  // namespace rt
