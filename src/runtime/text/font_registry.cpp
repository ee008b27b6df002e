/*
 * Holds the one installed font registry and falls back to a static one that refuses every font, so
 * callers need no null check. The pointer is not owned: an installed registry must outlive its use
 * here.
 */
#include "runtime/text/font_registry.h"

namespace rt {
namespace {

// Registers nothing: a platform without run-time fonts.
class NullFontRegistry final : public FontRegistry {
public:
    bool registerFont(const std::string&, std::string_view) override { return false; }
};

FontRegistry* installedRegistry = nullptr;

}  // namespace

FontRegistry& FontRegistry::current() {
    static NullFontRegistry none;
    return installedRegistry != nullptr ? *installedRegistry : none;
}

FontRegistry* FontRegistry::setCurrent(FontRegistry* registry) {
    FontRegistry* previous = installedRegistry;
    installedRegistry = registry;
    return previous;
}

}  // namespace rt
