/*
 * Shows and edits a text field. The committed text and selection live in the edit buffer, while
 * text still being composed is kept apart and only merged in by shownText. Hence there are two
 * kinds of index, into the text and into the shown text, and shownIndex and indexAt convert
 * between them. The layout is built on demand and cached; a change that affects it goes through
 * layoutChanged, which drops it, adjusts the scroll and reports the new state. Edits by the user
 * end in userEdited, which also dispatches a Change event.
 */
#include "runtime/text/text_field.h"

#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_engine.h"
#include "runtime/text/utf.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr char16_t PASSWORD_BULLET = u'\u2022';

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

TextField::TextField() = default;

std::string TextField::text() const { return toUtf8(_buffer.text()); }

void TextField::setText(std::string_view utf8) {
    std::u16string text = toUtf16(utf8);
    // The same text keeps the caret, the selection and the layout.
    if (text == _buffer.text()) return;
    _buffer.setText(std::move(text));
    layoutChanged();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == _format) return;
    _format = format;
    layoutChanged();
}

void TextField::setTextColor(std::uint32_t rgb) {
    // Only the low 24 bits count. A colour does not alter any measure, so the cached layout stays.
    if ((rgb & 0xFFFFFF) == _format.color) return;
    _format.color = rgb & 0xFFFFFF;
    invalidate();
}

void TextField::setFontSize(double size) {
    TextFormat format = _format;
    format.size = size;
    setFormat(format);
}

void TextField::setBold(bool bold) {
    TextFormat format = _format;
    format.bold = bold;
    setFormat(format);
}

void TextField::setAlign(TextAlign align) {
    TextFormat format = _format;
    format.align = align;
    setFormat(format);
}

void TextField::setVerticalAlign(VerticalAlign align) {
    if (align == _verticalAlign) return;
    _verticalAlign = align;
    invalidate();
}

void TextField::setType(TextFieldType type) {
    if (type == _type) return;
    _type = type;
    // Only an input field can hold a composition; a leftover one would go on appearing in the
    // shown text.
    if (_type != TextFieldType::Input) _composition.clear();
    layoutChanged();
}

void TextField::setMultiline(bool on) { _multiline = on; }

void TextField::setWordWrap(bool on) {
    if (on == _wordWrap) return;
    _wordWrap = on;
    layoutChanged();
}

void TextField::setDisplayAsPassword(bool on) {
    if (on == _password) return;
    _password = on;
    layoutChanged();
}

std::string TextField::restrict() const { return toUtf8(_restriction.pattern()); }

void TextField::setRestrict(std::string_view pattern) { _restriction = TextRestriction(toUtf16(pattern)); }

void TextField::setAlwaysShowSelection(bool on) {
    if (on == _alwaysShowSelection) return;
    _alwaysShowSelection = on;
    invalidate();
}

void TextField::requestSoftKeyboard() {
    _needsSoftKeyboard = true;
    if (Stage* s = stage()) s->setSoftKeyboardVisible(true);
}

void TextField::setWidth(double w) {
    // The box size is found by dividing by the scale, so at scale zero the call has no effect.
    if (scaleX() == 0) return;
    invalidate();
    // The box is kept in local units: a width of 200 at scale 2 or -2 gives a box of 100. Negative
    // widths become 0.
    _boxWidth = std::max(0.0, w / std::abs(scaleX()));
    layoutChanged();
}

void TextField::setHeight(double h) {
    if (scaleY() == 0) return;
    invalidate();
    // The height is no input to the layout, only to the vertical placement in lineOrigin, so the
    // layout is kept.
    _boxHeight = std::max(0.0, h / std::abs(scaleY()));
}

void TextField::setSelection(std::size_t begin, std::size_t end) {
    _buffer.setSelection(begin, end);
    selectionChanged();
}

std::u16string TextField::shownText() const {
    // One bullet per code unit, not per character, keeps the masked text as long as the real one,
    // so indices fit both.
    std::u16string shown = _password ? std::u16string(_buffer.text().size(), PASSWORD_BULLET) : _buffer.text();
    if (!_composition.empty()) {
        shown.insert(_buffer.caret(), _password ? std::u16string(_composition.size(), PASSWORD_BULLET) : _composition);
    }
    return shown;
}

std::size_t TextField::shownIndex(std::size_t index) const {
    // The composition sits at the caret and pushes back only what follows it. With the caret at 3
    // and 2 composed units, 3 stays 3 and 4 becomes 6.
    return index > _buffer.caret() ? index + _composition.size() : index;
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        // Zero tells the engine not to wrap, so a box narrower than its gutters asks for a width
        // of 1 instead.
        const double wrap = _wordWrap ? std::max(1.0, _boxWidth - 2 * GUTTER) : 0;
        _layout = TextEngine::current().layout(shownText(), _format, wrap);
    }
    return *_layout;
}

double TextField::lineLeft(const TextLine& line) const {
    const double inner = _boxWidth - 2 * GUTTER;
    switch (_format.align) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (inner - line.width) / 2;
        case TextAlign::Right: return inner - line.width;
    }
    return 0;
}

Point TextField::lineOrigin(const TextLine& line) const {
    // Text taller than the box leaves no spare room and starts at the top under every vertical
    // alignment.
    const double spare = std::max(0.0, _boxHeight - 2 * GUTTER - layout().height);
    const double top = _verticalAlign == VerticalAlign::Top ? 0 : (_verticalAlign == VerticalAlign::Middle ? spare / 2 : spare);
    return {GUTTER + lineLeft(line) - _scrollH, GUTTER + top + line.y};
}

std::size_t TextField::lineOf(std::size_t shownIndex) const {
    const auto& lines = layout().lines;
    std::size_t found = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line that begins at or before the index wins, so an index where two lines meet
        // belongs to the later one.
        if (lines[i].begin <= shownIndex) found = i;
    }
    return found;
}

bool TextField::caretShown() const { return _focused && acceptsTextInput() && !_buffer.hasSelection(); }

Rect TextField::caretRect() const {
    const auto& lines = layout().lines;
    if (lines.empty()) return {GUTTER, GUTTER, 1, _format.size};
    // The caret is drawn behind the composition, while its index in the buffer stays in front of
    // it.
    const std::size_t shown = shownIndex(_buffer.caret()) + _composition.size();
    const TextLine& line = lines[lineOf(shown)];
    // An index beyond the line's end is drawn at that end.
    const std::size_t offset = std::min(shown, line.end) - line.begin;
    const double x = offset < line.caretX.size() ? line.caretX[offset] : line.width;
    const Point origin = lineOrigin(line);
    const double height = line.height > 0 ? line.height : _format.size;
    // The caret is a sixteenth of the font size wide, but at least 1: size 32 gives 2, size 12
    // gives 1.
    return {origin.x + x, origin.y, std::max(1.0, _format.size / 16), height};
}

std::vector<Rect> TextField::selectionRects() const {
    std::vector<Rect> rects;
    if (!_buffer.hasSelection() || !(_focused || _alwaysShowSelection)) return rects;
    const std::size_t begin = shownIndex(_buffer.selectionBegin());
    const std::size_t end = shownIndex(_buffer.selectionEnd());
    for (const auto& line : layout().lines) {
        // The selection is clipped to each line, giving one rectangle per line touched; a line
        // without selected units adds none.
        const std::size_t from = std::max(begin, line.begin);
        const std::size_t to = std::min(end, line.end);
        if (from >= to || to - line.begin >= line.caretX.size()) continue;
        const Point origin = lineOrigin(line);
        const double left = line.caretX[from - line.begin];
        const double right = line.caretX[to - line.begin];
        rects.push_back({origin.x + left, origin.y, right - left, line.height});
    }
    return rects;
}

std::size_t TextField::indexAt(Point local) const {
    const auto& lines = layout().lines;
    if (lines.empty()) return 0;
    std::size_t lineIndex = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A point above the first line counts as on the first, and one below the last line as on
        // the last.
        if (local.y >= lineOrigin(lines[i]).y) lineIndex = i;
    }
    const TextLine& line = lines[lineIndex];
    const double x = local.x - lineOrigin(line).x;
    std::size_t best = 0;
    for (std::size_t i = 1; i < line.caretX.size(); ++i) {
        // The nearest caret position wins, and a tie keeps the earlier one: with positions 0, 10
        // and 20, both 14 and 15 choose 10.
        if (std::abs(line.caretX[i] - x) < std::abs(line.caretX[best] - x)) best = i;
    }
    std::size_t shown = line.begin + best;
    // Back from a shown index to a text index: the composition sits at the caret.
    const std::size_t caret = _buffer.caret();
    // With the caret at 3 and 2 composed units, shown index 6 becomes 4, while 4 and 5, which
    // touch the composition, become 3.
    if (shown > caret + _composition.size()) return shown - _composition.size();
    return std::min(shown, caret);
}

bool TextField::hitsContent(Point local) const { return Rect{0, 0, _boxWidth, _boxHeight}.contains(local); }

Rect TextField::contentBounds(const Transform& toSpace) const {
    const Rect box{0, 0, _boxWidth, _boxHeight};
    return box.isEmpty() ? Rect{} : toSpace.map(box);
}

Rect TextField::inputCaretRect() const { return globalTransform().map(caretRect()); }

bool TextField::applyEditingKey(int keyCode, Modifiers modifiers) {
    // While a composition is open, keys are left unhandled, so the buffer does not change beneath
    // it.
    if (!acceptsTextInput() || !_composition.empty()) return false;
    using Motion = TextEditBuffer::Motion;
    auto move = [&](Motion motion) {
        _buffer.move(motion, modifiers.shift);
        selectionChanged();
        return true;
    };
    switch (keyCode) {
        case KeyCode::BACKSPACE:
            // The key counts as handled even at the start of the text, but a Change event follows
            // only a real deletion.
            if (_buffer.deleteBackward()) userEdited();
            return true;
        case KeyCode::DELETE:
            if (_buffer.deleteForward()) userEdited();
            return true;
        case KeyCode::LEFT: return move(Motion::Left);
        case KeyCode::RIGHT: return move(Motion::Right);
        case KeyCode::HOME: return move(Motion::Home);
        case KeyCode::END: return move(Motion::End);
        case KeyCode::ENTER:
            if (!_multiline) return false;
            insertTypedText(u"\n");
            return true;
        case 'A':
            if (!modifiers.ctrl) return false;
            _buffer.selectAll();
            selectionChanged();
            return true;
        default: return false;
    }
}

// Typed text ends the composition, is filtered unit by unit, cut to the allowed length and then
// put in place of the selection.
void TextField::insertTypedText(std::u16string_view typed) {
    if (!acceptsTextInput()) return;
    const bool composing = !_composition.empty();
    _composition.clear();
    std::u16string accepted;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i];
        if (isLineBreak(c)) {
            // The carriage return of a "\r\n" is skipped and the line feed after it adds the
            // break, so the two count as one.
            if (c == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n') continue;
            if (_multiline) accepted.push_back(u'\n');
            continue;
        }
        if (c < 0x20 && c != u'\t') continue;
        const bool pair = isHighSurrogate(c) && i + 1 < typed.size() && isLowSurrogate(typed[i + 1]);
        if (pair) {
            // A pair is taken only when the restriction allows both halves. Both are consumed
            // either way, and a lone surrogate is dropped by the branch below.
            if (_restriction.allows(c) && _restriction.allows(typed[i + 1])) accepted.append(typed.substr(i, 2));
            ++i;
        } else if (!isHighSurrogate(c) && !isLowSurrogate(c) && _restriction.allows(c)) {
            accepted.push_back(c);
        }
    }
    if (_maxChars > 0) {
        // Selected units are about to be replaced and do not use up the limit: with a limit of 10,
        // a text of 9 and 3 selected, there is room for 4.
        const std::size_t kept = _buffer.text().size() - (_buffer.selectionEnd() - _buffer.selectionBegin());
        const std::size_t room = kept >= _maxChars ? 0 : _maxChars - kept;
        if (accepted.size() > room) {
            std::size_t cut = room;
            // The cut must not separate a pair; if it would, the whole pair is left out.
            if (cut > 0 && isLowSurrogate(accepted[cut]) && isHighSurrogate(accepted[cut - 1])) --cut;
            accepted.resize(cut);
        }
    }
    if (accepted.empty()) {
        // Nothing is inserted and the selection stays, but the shown text has lost its composition
        // and needs a new layout.
        if (composing) layoutChanged();
        return;
    }
    _buffer.replaceSelection(accepted);
    userEdited();
}

void TextField::setCompositionText(std::u16string_view text) {
    if (!acceptsTextInput() || text == _composition) return;
    // Composed text stays outside the buffer, so text() does not include it, and this method
    // dispatches no Change event.
    _composition = text;
    if (!_composition.empty() && _buffer.hasSelection()) {
        // Composing replaces the selection, as typing would.
        _buffer.replaceSelection({});
        layoutChanged();
        return;
    }
    layoutChanged();
}

void TextField::pointerPressedAt(Point stagePoint, bool extendSelection) {
    if (!_composition.empty()) {
        _composition.clear();
        layoutChanged();
    }
    // The composition has to be gone before this point, so that the press is matched against the
    // layout without it.
    const std::size_t index = indexAt(globalToLocal(stagePoint));
    _buffer.setSelection(extendSelection ? _buffer.anchor() : index, index);
    selectionChanged();
}

void TextField::pointerDraggedTo(Point stagePoint) {
    // The anchor set by the press stays, and only the caret follows the pointer.
    _buffer.setSelection(_buffer.anchor(), indexAt(globalToLocal(stagePoint)));
    selectionChanged();
}

void TextField::focusChanged(bool focused) {
    _focused = focused;
    if (!focused && !_composition.empty()) _composition.clear();
    // Dropped before keepCaretVisible measures again, since a composition may just have been
    // removed.
    _layout.reset();
    if (focused) {
        keepCaretVisible();
    } else {
        _scrollH = 0;
    }
    invalidate();
}

void TextField::layoutChanged() {
    // The old layout must go first, because keepCaretVisible measures the caret through layout().
    _layout.reset();
    if (_focused) {
        keepCaretVisible();
    } else {
        _scrollH = 0;
    }
    editStateChanged();
}

void TextField::selectionChanged() {
    if (_focused) keepCaretVisible();
    editStateChanged();
}

void TextField::editStateChanged() {
    invalidate();
    // Only the focused field reports its input state to the stage.
    if (!_focused) return;
    if (Stage* s = stage()) s->notifyInputState();
}

void TextField::userEdited() {
    // Layout and scroll are brought up to date before listeners run, so they see the edited state.
    // The event needs shared_from_this, so the field must be owned by a shared_ptr.
    layoutChanged();
    Event change(EventType::Change, shared_from_this());
    dispatchAlongPath(change);
}

// Single-line fields scroll sideways so that the caret stays in the box.
void TextField::keepCaretVisible() {
    if (_wordWrap || _multiline) {
        _scrollH = 0;
        return;
    }
    const double inner = std::max(0.0, _boxWidth - 2 * GUTTER);
    const double saved = _scrollH;
    // lineOrigin subtracts the scroll, so it is set to zero while the caret's unscrolled position
    // is measured.
    _scrollH = 0;
    const double caretX = caretRect().x - GUTTER;
    const double textRight = lineLeft(layout().lines.front()) + layout().width;
    double scroll = saved;
    // Scrolls no further than needed. With an inner width of 100, a caret at 130 moves the scroll
    // from 0 to 30; going back to 10 then makes it 10, while a caret at 60 would leave it at 30.
    if (caretX - scroll > inner) scroll = caretX - inner;
    if (caretX - scroll < 0) scroll = caretX;
    // Stops the scroll at the text's right edge, so after a deletion no empty space stays open
    // there: text ending at 80 in a width of 100 brings it back to 0.
    scroll = std::min(scroll, std::max(0.0, textRight - inner));
    _scrollH = std::max(0.0, scroll);
}

}  // namespace rt
