/*
 * Lays out text by simple arithmetic on character codes and font size, without any font. The text
 * is split into paragraphs at line ends, each paragraph is wrapped greedily, and every finished
 * line goes through one lambda that measures and stores it.
 */
#include "support/fake_text_engine.h"

#include "runtime/text/utf.h"

namespace rt::testing {
namespace {

bool isWide(char16_t c) { return c >= 0x2E80; }

}  // namespace

double FakeTextEngine::advance(char16_t c, double size) {
    // The high surrogate already counts as wide, so a pair advances one font size in all.
    if (isLowSurrogate(c)) return 0;
    return (isWide(c) ? WIDE : NARROW) * size;
}

std::shared_ptr<const TextLayout> FakeTextEngine::layout(std::u16string_view text, const TextFormat& format,
                                                         double wrapWidth) const {
    auto result = std::make_shared<TextLayout>();
    const double lineHeight = LINE_HEIGHT * format.size;
    auto emit = [&](std::size_t begin, std::size_t end) {
        TextLine line;
        line.begin = begin;
        line.end = end;
        line.y = double(result->lines.size()) * lineHeight;
        line.height = lineHeight;
        line.ascent = format.size;
        // caretX gets one entry more than the line has code units: "ab" at size 10 gives 0, 5, 10.
        line.caretX.push_back(0);
        for (std::size_t i = begin; i < end; ++i) line.caretX.push_back(line.caretX.back() + advance(text[i], format.size));
        line.width = line.caretX.back();
        result->width = std::max(result->width, line.width);
        result->lines.push_back(std::move(line));
    };
    std::size_t paragraph = 0;
    while (true) {
        std::size_t end = paragraph;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        std::size_t lineStart = paragraph;
        std::size_t breakAfter = lineStart;  // the last place where the line may end
        double x = 0;
        for (std::size_t i = paragraph; i < end; ++i) {
            const double width = advance(text[i], format.size);
            if (isWide(text[i]) && i > lineStart) breakAfter = i;
            // A wrap width of zero or less turns wrapping off. The test on lineStart keeps at
            // least one character on each line, however narrow the width.
            if (wrapWidth > 0 && x + width > wrapWidth && i > lineStart) {
                const std::size_t cut = breakAfter > lineStart ? breakAfter : i;
                emit(lineStart, cut);
                lineStart = breakAfter = cut;
                x = 0;
                // Characters between the cut and i move to the new line and are measured again.
                // For "ab cd" at size 10 and width 20, "d" would reach 25, so the line is cut
                // after the blank and x restarts at 5 for "c".
                for (std::size_t k = lineStart; k < i; ++k) x += advance(text[k], format.size);
            }
            x += width;
            if (text[i] == u' ' || isWide(text[i])) breakAfter = i + 1;
        }
        // Also runs for an empty paragraph, so empty text gives one line and a final line end adds
        // an empty one.
        emit(lineStart, end);
        if (end >= text.size()) break;
        paragraph = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
    }
    result->height = double(result->lines.size()) * lineHeight;
    return result;
}

}  // namespace rt::testing
