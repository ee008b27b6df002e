#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

// The language code that the application uses for a locale name such as
// "zh_CN.UTF-8", "fr_FR" or "zh-Hant-HK": "zh-CN" for Chinese of mainland
// China (or simplified script), "zh-TW" for Chinese of Taiwan or Hong Kong (or
// traditional script), and the language part alone for anything else ("fr").
// A name without a usable language part ("", "C", "POSIX") gives "en".
std::string languageCodeOfLocale(std::string_view localeName);

// Reads one environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The language code of the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty, as languageCodeOfLocale gives it ("en" when none is).
std::string languageCodeFromEnvironment(const EnvironmentLookup& lookup);

}  // namespace rt
