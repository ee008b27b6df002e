#include "runtime/qt/qt_text_engine.h"

#include <QStringList>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace rt::qt {
namespace {

// Wide enough for any line that is not wrapped.
constexpr double UNWRAPPED_WIDTH = 1e6;

}  // namespace

QFont QtTextEngine::fontFor(const TextFormat& format) {
    QFont font;
    const QString family = format.font.empty() ? QString(DEFAULT_FAMILY) : QString::fromStdString(format.font);
    // A list of families makes Qt ask fontconfig for the fallbacks of each
    // font as it loads; the default family alone lets Qt ask only when a
    // character is missing from it.
    if (family == DEFAULT_FAMILY) {
        font.setFamily(family);
    } else {
        font.setFamilies({family, DEFAULT_FAMILY, "Noto Sans CJK TC", "Noto Sans"});
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(format.size))));
    font.setBold(format.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Latin and Chinese are laid out from the font's character map and
    // advances, without OpenType shaping: shaping tables are loaded for each
    // face and size a text first uses, which was a fifth of the first frame's
    // text work, and these scripts need none of it (Latin loses its pair
    // kerning and ligatures). Qt still shapes the scripts that require it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

std::shared_ptr<const TextLayout> QtTextEngine::layout(std::u16string_view text, const TextFormat& format,
                                                       double wrapWidth) const {
    if (_fontconfig != nullptr) _fontconfig->wait();
    auto result = std::make_shared<QtTextLayout>();
    result->font = fontFor(format);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    double y = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        const QString paragraphText = QString::fromUtf16(text.data() + start, static_cast<qsizetype>(end - start));
        auto layout = std::make_unique<QTextLayout>(paragraphText, result->font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        int lineIndex = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine(), ++lineIndex) {
            line.setLineWidth(wrapWidth > 0 ? wrapWidth : UNWRAPPED_WIDTH);
            line.setPosition(QPointF(0, y));
            TextLine measured;
            measured.begin = start + static_cast<std::size_t>(line.textStart());
            measured.end = measured.begin + static_cast<std::size_t>(line.textLength());
            measured.y = y;
            measured.height = line.height();
            measured.ascent = line.ascent();
            measured.width = line.naturalTextWidth();
            for (int i = 0; i <= line.textLength(); ++i) measured.caretX.push_back(line.cursorToX(line.textStart() + i));
            y += line.height();
            result->width = std::max(result->width, measured.width);
            result->lines.push_back(std::move(measured));
            result->sources.push_back({result->paragraphs.size(), lineIndex});
        }
        layout->endLayout();
        result->paragraphs.push_back({std::move(layout), start});
        if (end >= text.size()) break;
        start = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
    }
    result->height = y;
    return result;
}

}  // namespace rt::qt
