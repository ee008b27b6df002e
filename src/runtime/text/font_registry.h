#pragma once

#include <string>
#include <string_view>

namespace rt {

// Makes fonts that arrive at run time (font files carried by asset packages)
// available to text under their family. The backend installs one that
// registers with the platform's fonts; without one, every font is refused.
class FontRegistry {
public:
    virtual ~FontRegistry() = default;

    // Registers the OpenType or TrueType file `bytes` as a font of `family`;
    // false when the platform refuses the bytes or they hold no font of that
    // family, and then nothing is registered.
    virtual bool registerFont(const std::string& family, std::string_view bytes) = 0;

    // The registry in use.
    static FontRegistry& current();
    // Installs `registry` (nullptr: none) and returns the one installed before.
    static FontRegistry* setCurrent(FontRegistry* registry);
};

}  // namespace rt
