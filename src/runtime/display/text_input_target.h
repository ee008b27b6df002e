#pragma once

#include "runtime/display/event.h"
#include "runtime/display/geometry.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// A node that takes the user's text editing while it has the focus (the input
// text field). The stage hands it the keys that its listeners left, the typed
// text and the input method's composition.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;

    // Whether the node takes text now (an input field; not a display-only one).
    virtual bool acceptsTextInput() const = 0;
    // An editing key (arrows, home, end, backspace, delete, select all); true
    // when the key did something.
    virtual bool applyEditingKey(int keyCode, Modifiers modifiers) = 0;
    // Text typed, pasted or committed by the input method.
    virtual void insertTypedText(std::u16string_view text) = 0;
    // The input method's text under composition (empty: none).
    virtual void setCompositionText(std::u16string_view text) = 0;
    // A press at a stage point (the caret goes there) and a drag while pressed
    // (the selection follows).
    virtual void pointerPressedAt(Point stagePoint, bool extendSelection) = 0;
    virtual void pointerDraggedTo(Point stagePoint) = 0;
    virtual void focusChanged(bool focused) = 0;

    // For input methods: the text, the caret and its rectangle in stage coordinates.
    virtual std::u16string inputText() const = 0;
    virtual std::size_t inputCaretIndex() const = 0;
    virtual Rect inputCaretRect() const = 0;
};

}  // namespace rt
