#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/text_input_target.h"
#include "runtime/text/text_edit_buffer.h"
#include "runtime/text/text_format.h"
#include "runtime/text/text_layout.h"
#include "runtime/text/text_restriction.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class TextFieldType { Display, Input };
enum class VerticalAlign { Top, Middle, Bottom };

// A text in a box. Its width and height are the box's (setting them sizes the
// box, not the scale); the text is laid out inside a gutter of GUTTER units by
// the current text engine, aligned across by the format and down by
// verticalAlign, and clipped to the box when drawn.
//
// An input field takes the user's editing while it has the focus: typed and
// pasted text (filtered by `restrict` and cut to `maxChars`, which apply to the
// user's input only), backspace, delete, the arrows, home, end, select all and
// the input method's composition. Only the user's edits send Change.
class TextField : public DisplayObject, public TextInputTarget {
public:
    static constexpr double GUTTER = 2;

    TextField();

    std::string text() const;
    // Replaces the text, the caret going to its end; the text the field has
    // already changes nothing.
    void setText(std::string_view utf8);
    // The text's length in UTF-16 code units.
    std::size_t length() const { return _buffer.text().size(); }

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    std::uint32_t textColor() const { return _format.color; }
    void setTextColor(std::uint32_t rgb);
    double fontSize() const { return _format.size; }
    void setFontSize(double size);
    bool bold() const { return _format.bold; }
    void setBold(bool bold);
    TextAlign align() const { return _format.align; }
    void setAlign(TextAlign align);
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align);

    TextFieldType type() const { return _type; }
    void setType(TextFieldType type);
    bool multiline() const { return _multiline; }
    void setMultiline(bool on);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);
    // The characters the user may type (see TextRestriction); empty: all.
    std::string restrict() const;
    void setRestrict(std::string_view pattern);
    // The most UTF-16 units the user can bring the text to; 0: no limit.
    std::size_t maxChars() const { return _maxChars; }
    void setMaxChars(std::size_t max) { _maxChars = max; }
    // Shows the selection also while the field has no focus.
    bool alwaysShowSelection() const { return _alwaysShowSelection; }
    void setAlwaysShowSelection(bool on);
    // Asks the stage to raise the soft keyboard for this field (nothing on the desktop).
    bool needsSoftKeyboard() const { return _needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool on) { _needsSoftKeyboard = on; }
    void requestSoftKeyboard();

    double width() const override { return _boxWidth * std::abs(scaleX()); }
    double height() const override { return _boxHeight * std::abs(scaleY()); }
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }

    // The size of the laid-out text, without the gutter.
    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }

    std::size_t caretIndex() const { return _buffer.caret(); }
    std::size_t selectionBeginIndex() const { return _buffer.selectionBegin(); }
    std::size_t selectionEndIndex() const { return _buffer.selectionEnd(); }
    void setSelection(std::size_t begin, std::size_t end);
    bool focused() const { return _focused; }

    // Drawing. The laid-out text as shown (masked for passwords, with the
    // composition at the caret); where a line starts in the field's own
    // coordinates; the caret and selection to draw.
    const TextLayout& layout() const;
    Point lineOrigin(const TextLine& line) const;
    bool caretShown() const;
    Rect caretRect() const;
    std::vector<Rect> selectionRects() const;
    // The shown range of the composition, for underlining (begin == end: none).
    std::size_t compositionBegin() const { return _buffer.caret(); }
    std::size_t compositionEnd() const { return _buffer.caret() + _composition.size(); }
    double scrollH() const { return _scrollH; }

    bool hitsContent(Point local) const override;

    // TextInputTarget
    bool acceptsTextInput() const override { return _type == TextFieldType::Input; }
    bool applyEditingKey(int keyCode, Modifiers modifiers) override;
    void insertTypedText(std::u16string_view text) override;
    void setCompositionText(std::u16string_view text) override;
    void pointerPressedAt(Point stagePoint, bool extendSelection) override;
    void pointerDraggedTo(Point stagePoint) override;
    void focusChanged(bool focused) override;
    std::u16string inputText() const override { return _buffer.text(); }
    std::size_t inputCaretIndex() const override { return _buffer.caret(); }
    Rect inputCaretRect() const override;

protected:
    Rect contentBounds(const Transform& toSpace) const override;

private:
    std::u16string shownText() const;
    // Shown index of a text index (past the caret, the composition shifts it).
    std::size_t shownIndex(std::size_t index) const;
    std::size_t indexAt(Point local) const;
    std::size_t lineOf(std::size_t shownIndex) const;
    double lineLeft(const TextLine& line) const;
    void layoutChanged();
    void selectionChanged();
    void editStateChanged();
    void userEdited();
    void keepCaretVisible();

    TextEditBuffer _buffer;
    std::u16string _composition;
    TextFormat _format;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    TextFieldType _type = TextFieldType::Display;
    bool _multiline = false;
    bool _wordWrap = false;
    bool _password = false;
    TextRestriction _restriction;
    std::size_t _maxChars = 0;
    bool _alwaysShowSelection = false;
    bool _needsSoftKeyboard = false;
    bool _focused = false;
    double _boxWidth = 100;
    double _boxHeight = 100;
    double _scrollH = 0;
    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace rt
