#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The text of a field under edit with its caret and selection. Indices count
// UTF-16 code units and never fall inside a surrogate pair. The selection runs
// from the anchor to the caret.
class TextEditBuffer {
public:
    enum class Motion { Left, Right, Home, End };

    const std::u16string& text() const { return _text; }
    // Replaces the text; the caret goes to its end.
    void setText(std::u16string text);

    std::size_t caret() const { return _caret; }
    std::size_t anchor() const { return _anchor; }
    std::size_t selectionBegin() const { return _anchor < _caret ? _anchor : _caret; }
    std::size_t selectionEnd() const { return _anchor < _caret ? _caret : _anchor; }
    bool hasSelection() const { return _anchor != _caret; }
    std::u16string_view selectedText() const;

    // Indices are brought into the text and onto code point boundaries.
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, _text.size()); }
    // Moves the caret; with `extend` the anchor stays, so that the selection grows.
    // Without it, Left and Right first collapse a selection to its near end.
    void move(Motion motion, bool extend);

    // Puts `text` in place of the selection; the caret follows it.
    void replaceSelection(std::u16string_view text);
    // Backspace and delete: the selection, else the code point before or after
    // the caret. False when nothing was there to delete.
    bool deleteBackward();
    bool deleteForward();

private:
    std::size_t snap(std::size_t index) const;
    std::size_t previousBoundary(std::size_t index) const;
    std::size_t nextBoundary(std::size_t index) const;

    std::u16string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

}  // namespace rt
