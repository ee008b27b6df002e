/*
 * Puts a font's bytes into the platform's font registry under the family name; the class name
 * serves only the error line.
 */
#include "framework/assets/font_registration.h"

#include "framework/log/log.h"
#include "runtime/text/font_registry.h"

namespace hovrel {

bool registerClassFont(const char* owner, const std::string& className, const rt::FontData& font) {
    if (rt::FontRegistry::current().registerFont(font.family, font.bytes)) return true;
    Log::error(owner, "the platform refused the font", className, "of family", font.family);
    return false;
}

}  // namespace hovrel
