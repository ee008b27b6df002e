#pragma once

#include "runtime/qt/qt_fontconfig_preload.h"
#include "runtime/text/font_registry.h"

namespace rt::qt {

// Registers fonts with Qt's application fonts, after which text laid out by
// QtTextEngine finds them by family. Given the setup of fontconfig under way,
// the first registration waits for it to end, as QtTextEngine's first layout does.
class QtFontRegistry final : public FontRegistry {
public:
    explicit QtFontRegistry(const QtFontconfigPreload* fontconfig = nullptr) : _fontconfig(fontconfig) {}

    bool registerFont(const std::string& family, std::string_view bytes) override;

private:
    const QtFontconfigPreload* _fontconfig;
};

}  // namespace rt::qt
