#pragma once

#include "runtime/text/text_format.h"
#include "runtime/text/text_layout.h"

#include <memory>
#include <string_view>

namespace rt {

// Lays out and measures text for text fields. The backend installs one that
// uses the platform's fonts; tests install a fake one with fixed advances.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    // Lays `text` out in `format`. Line breaks ("\n", "\r" or "\r\n") always
    // start a new line; with a `wrapWidth` above zero, lines also wrap at that
    // width (between words where possible).
    virtual std::shared_ptr<const TextLayout> layout(std::u16string_view text, const TextFormat& format,
                                                     double wrapWidth) const = 0;

    // The engine in use. Without one installed, text measures zero.
    static const TextEngine& current();
    // Installs `engine` (nullptr: none) and returns the one installed before.
    static const TextEngine* setCurrent(const TextEngine* engine);
};

}  // namespace rt
