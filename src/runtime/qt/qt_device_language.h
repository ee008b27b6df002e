#pragma once

#include <QLocale>

#include <string>

namespace rt::qt {

// The language code of a Qt locale, in the same form as for a locale name of
// the environment (runtime/device/locale_language.h): "zh-CN", "zh-TW", or
// the language part ("fr").
std::string languageCodeOf(const QLocale& locale);

// Makes rt::deviceLanguageCode() answer from the system locale.
void installDeviceLanguage();

}  // namespace rt::qt
