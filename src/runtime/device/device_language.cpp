/*
 * Asks the installed source anew at each call, with nothing cached, and without a source works the
 * code out from environment variables read through std::getenv.
 */
#include "runtime/device/device_language.h"

#include "runtime/device/locale_language.h"

#include <cstdlib>

namespace rt {
namespace {
std::function<std::string()>& source() {
    static std::function<std::string()> instance;
    return instance;
}
}  // namespace

std::string deviceLanguageCode() {
    if (source()) return source()();
    return languageCodeFromEnvironment([](const char* name) { return std::getenv(name); });
}

void setDeviceLanguageSource(std::function<std::string()> languageSource) { source() = std::move(languageSource); }

}  // namespace rt
