#pragma once

#include "runtime/text/font_registry.h"

namespace rt::qt {

// Registers fonts with Qt's application fonts, after which text laid out by
// QtTextEngine finds them by family.
class QtFontRegistry final : public FontRegistry {
public:
    bool registerFont(const std::string& family, std::string_view bytes) override;
};

}  // namespace rt::qt
