/*
 * Keeps the process-wide text engine and supplies a static fallback that measures everything as
 * zero, so current() can always return a reference. The installed engine is not owned and must
 * stay alive while it is in use.
 */
#include "runtime/text/text_engine.h"

namespace rt {
namespace {

// Measures nothing: every text is one line of zero size.
class NullTextEngine final : public TextEngine {
public:
    std::shared_ptr<const TextLayout> layout(std::u16string_view text, const TextFormat&, double) const override {
        auto result = std::make_shared<TextLayout>();
        TextLine line;
        line.end = text.size();
        // One caret position per code unit plus one for the end, so a text of 3 units has offsets
        // 0 to 3.
        line.caretX.assign(text.size() + 1, 0);
        result->lines.push_back(std::move(line));
        return result;
    }
};

const TextEngine* installedEngine = nullptr;

}  // namespace

const TextEngine& TextEngine::current() {
    static const NullTextEngine none;
    return installedEngine != nullptr ? *installedEngine : none;
}

const TextEngine* TextEngine::setCurrent(const TextEngine* engine) {
    const TextEngine* previous = installedEngine;
    installedEngine = engine;
    return previous;
}

}  // namespace rt
