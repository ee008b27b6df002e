#pragma once

#include "runtime/text/text_engine.h"

namespace rt::testing {

// A text engine with fixed advances, so that tests can compute where text goes:
// a character below U+2E80 advances half the font size, a wider one (CJK) the
// whole size; a line is 1.25 sizes high. Wrapping breaks after blanks and
// around wide characters, and inside a word only when the word alone is too wide.
class FakeTextEngine final : public TextEngine {
public:
    static constexpr double NARROW = 0.5;
    static constexpr double WIDE = 1.0;
    static constexpr double LINE_HEIGHT = 1.25;

    std::shared_ptr<const TextLayout> layout(std::u16string_view text, const TextFormat& format,
                                             double wrapWidth) const override;

    static double advance(char16_t c, double size);
};

// Installs a FakeTextEngine for its lifetime.
class ScopedFakeTextEngine {
public:
    ScopedFakeTextEngine() : _previous(TextEngine::setCurrent(&_engine)) {}
    ~ScopedFakeTextEngine() { TextEngine::setCurrent(_previous); }
    ScopedFakeTextEngine(const ScopedFakeTextEngine&) = delete;
    ScopedFakeTextEngine& operator=(const ScopedFakeTextEngine&) = delete;

private:
    FakeTextEngine _engine;
    const TextEngine* _previous;
};

}  // namespace rt::testing
