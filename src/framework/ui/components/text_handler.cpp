/*
 * Applies text, colour, restriction, input type and masking to a text field. Each setter stores
 * its value and writes it to the field if one is loaded; otherwise onLoaded writes the stored
 * values. From activation to deactivation an editable field is also followed by a change listener
 * that copies its text back into _text.
 */
#include "framework/ui/components/text_handler.h"

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {

TextHandler::~TextHandler() { followChanges(false); }

std::shared_ptr<rt::TextField> TextHandler::field() const {
    // Also null when the loaded surface is not a text field; callers then only store the setting.
    return isLoaded() ? std::dynamic_pointer_cast<rt::TextField>(surface()) : nullptr;
}

TextHandler& TextHandler::setText(const std::string& text) {
    _text = text;
    if (auto tf = field()) tf->setText(text);
    return *this;
}

std::string TextHandler::text() const {
    // Refreshes the kept copy, so the last text read is still there once the field is gone.
    if (auto tf = field()) _text = tf->text();
    return _text;
}

TextHandler& TextHandler::setTextColor(std::uint32_t rgb) {
    _textColor = rgb;
    _isColor = true;
    if (auto tf = field()) tf->setTextColor(rgb);
    return *this;
}

TextHandler& TextHandler::selection() {
    _selection = true;
    applySelection();
    return *this;
}

TextHandler& TextHandler::restrictNumber(int max) {
    _restrictNumber = DIGITS;
    _maxRestrictNumber = std::max(0, max);
    applyRestriction();
    return *this;
}

TextHandler& TextHandler::input() {
    _input = true;
    if (auto tf = field()) tf->setType(rt::TextFieldType::Input);
    // An inactive component starts following in onActived instead, which tests _input.
    if (isActived()) followChanges(true);
    return *this;
}

TextHandler& TextHandler::password() {
    _password = true;
    if (auto tf = field()) tf->setDisplayAsPassword(true);
    return *this;
}

void TextHandler::onLoaded() {
    ComponentHandler::onLoaded();
    auto tf = field();
    if (!tf) return;
    if (_isColor) tf->setTextColor(_textColor);
    if (!_text.empty()) tf->setText(_text);
    applyRestriction();
    if (_input) tf->setType(rt::TextFieldType::Input);
    if (_password) tf->setDisplayAsPassword(true);
}

void TextHandler::onActived() {
    ComponentHandler::onActived();
    if (_selection) applySelection();
    if (_input) followChanges(true);
}

void TextHandler::onDeactive() {
    ComponentHandler::onDeactive();
    followChanges(false);
}

void TextHandler::onTextChange(rt::Event&) {
    if (auto tf = field()) _text = tf->text();
}

void TextHandler::applySelection() const {
    auto tf = field();
    if (!tf) return;
    tf->setNeedsSoftKeyboard(true);
    if (rt::Stage* stage = tf->stage()) stage->setFocus(tf);
    tf->requestSoftKeyboard();
    tf->setSelection(0, tf->length());
    tf->setAlwaysShowSelection(true);
}

void TextHandler::applyRestriction() const {
    auto tf = field();
    // An empty pattern means restrictNumber has not been called.
    if (!tf || _restrictNumber.empty()) return;
    tf->setRestrict(_restrictNumber);
    tf->setMaxChars(static_cast<std::size_t>(_maxRestrictNumber));
}

// Drops the old subscription before making a new one, so repeated calls leave one listener, on the
// current field. The destructor passes false and so returns before shared_from_this, which would
// throw there.
void TextHandler::followChanges(bool on) {
    if (auto followed = _followed.lock(); followed && _changeListener) {
        followed->removeEventListener(rt::EventType::Change, _changeListener);
    }
    _followed.reset();
    auto tf = on ? field() : nullptr;
    if (!tf) return;
    // Made once and kept, since removal needs the same listener that was added.
    if (!_changeListener) {
        std::weak_ptr<TextHandler> weak = std::static_pointer_cast<TextHandler>(shared_from_this());
        _changeListener = rt::makeEventListener([weak](rt::Event& event) {
            if (auto self = weak.lock()) self->onTextChange(event);
        });
    }
    tf->addEventListener(rt::EventType::Change, _changeListener);
    _followed = tf;
}

}  // namespace hovrel
