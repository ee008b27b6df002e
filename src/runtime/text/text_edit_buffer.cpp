/*
 * Edits UTF-16 text through two indices, the anchor and the caret, which are equal when nothing is
 * selected. Deletions and insertions all end in replaceSelection, which collapses both indices
 * behind the new text. Indices from callers pass through snap, and single steps use the boundary
 * helpers, so neither index splits a surrogate pair.
 */
#include "runtime/text/text_edit_buffer.h"

#include "runtime/text/utf.h"

#include <algorithm>

namespace rt {

void TextEditBuffer::setText(std::u16string text) {
    _text = std::move(text);
    _caret = _anchor = _text.size();
}

std::u16string_view TextEditBuffer::selectedText() const {
    return std::u16string_view(_text).substr(selectionBegin(), selectionEnd() - selectionBegin());
}

std::size_t TextEditBuffer::snap(std::size_t index) const {
    index = std::min(index, _text.size());
    // An index between the halves of a pair moves back to its start: with a pair at 3 and 4, index
    // 4 becomes 3.
    if (index > 0 && index < _text.size() && isLowSurrogate(_text[index]) && isHighSurrogate(_text[index - 1])) --index;
    return index;
}

// One unit back may land inside a pair, and snap then takes the second step: from 5, with a pair
// at 3 and 4, the result is 3.
std::size_t TextEditBuffer::previousBoundary(std::size_t index) const { return index == 0 ? 0 : snap(index - 1); }

std::size_t TextEditBuffer::nextBoundary(std::size_t index) const {
    if (index >= _text.size()) return _text.size();
    const bool pair = isHighSurrogate(_text[index]) && index + 1 < _text.size() && isLowSurrogate(_text[index + 1]);
    return index + (pair ? 2 : 1);
}

void TextEditBuffer::setSelection(std::size_t anchor, std::size_t caret) {
    _anchor = snap(anchor);
    _caret = snap(caret);
}

void TextEditBuffer::move(Motion motion, bool extend) {
    std::size_t target = _caret;
    switch (motion) {
        // With a selection and no extending, the caret goes to the selection's edge and does not
        // step any further.
        case Motion::Left: target = (!extend && hasSelection()) ? selectionBegin() : previousBoundary(_caret); break;
        case Motion::Right: target = (!extend && hasSelection()) ? selectionEnd() : nextBoundary(_caret); break;
        case Motion::Home: target = 0; break;
        case Motion::End: target = _text.size(); break;
    }
    _caret = target;
    if (!extend) _anchor = target;
}

void TextEditBuffer::replaceSelection(std::u16string_view text) {
    const std::size_t begin = selectionBegin();
    _text.replace(begin, selectionEnd() - begin, text);
    _caret = _anchor = begin + text.size();
}

bool TextEditBuffer::deleteBackward() {
    if (hasSelection()) {
        replaceSelection({});
        return true;
    }
    if (_caret == 0) return false;
    // Selects the code point before the caret, so that the common replacement path removes it.
    _anchor = previousBoundary(_caret);
    replaceSelection({});
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (hasSelection()) {
        replaceSelection({});
        return true;
    }
    if (_caret >= _text.size()) return false;
    _anchor = nextBoundary(_caret);
    replaceSelection({});
    return true;
}

}  // namespace rt
