#pragma once

#include "runtime/qt/qt_fontconfig_preload.h"
#include "runtime/text/text_engine.h"

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace rt::qt {

// A text laid out by Qt, kept so that the renderer draws exactly what was measured.
class QtTextLayout final : public TextLayout {
public:
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        std::size_t offset = 0;  // of its first unit in the whole text
    };
    // Where each line of `lines` comes from.
    struct LineSource {
        std::size_t paragraph = 0;
        int line = 0;
    };

    QFont font;
    std::vector<Paragraph> paragraphs;
    std::vector<LineSource> sources;

    QTextLine qtLine(std::size_t index) const {
        const auto& source = sources[index];
        return paragraphs[source.paragraph].layout->lineAt(source.line);
    }
};

// Lays text out with Qt's fonts. A format without a font family uses
// DEFAULT_FAMILY, a CJK family; every other family falls back on the CJK
// families, so that Chinese never shows as boxes. Layout ignores hinting, so that text measures the same
// at every scale it is drawn at.
//
// Given the setup of fontconfig under way, the first layout waits for it to
// end: Qt reading its fonts before that would make the setup a second time.
class QtTextEngine final : public TextEngine {
public:
    static constexpr const char* DEFAULT_FAMILY = "Noto Sans CJK SC";

    explicit QtTextEngine(const QtFontconfigPreload* fontconfig = nullptr) : _fontconfig(fontconfig) {}

    std::shared_ptr<const TextLayout> layout(std::u16string_view text, const TextFormat& format,
                                             double wrapWidth) const override;

    static QFont fontFor(const TextFormat& format);

private:
    const QtFontconfigPreload* _fontconfig;
};

}  // namespace rt::qt
