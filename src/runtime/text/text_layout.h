#pragma once

#include <cstddef>
#include <vector>

namespace rt {

// One laid-out line of a text. Indices count UTF-16 code units of the laid-out text.
struct TextLine {
    std::size_t begin = 0;
    // One past the last unit shown on the line (a line break is not shown).
    std::size_t end = 0;
    // Top of the line, from the top of the text.
    double y = 0;
    double height = 0;
    double ascent = 0;
    double width = 0;
    // The x of each caret position begin..end, from the line's left edge.
    std::vector<double> caretX;
};

// A text laid out by a text engine. Engines may derive from it to keep what
// they need to draw it.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    // At least one line: an empty text has one empty line.
    std::vector<TextLine> lines;
    // The widest line and the height of all lines.
    double width = 0;
    double height = 0;
};

}  // namespace rt
