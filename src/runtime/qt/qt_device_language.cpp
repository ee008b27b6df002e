/*
 * Feeds Qt's locale name, such as "zh_TW", to the runtime's own locale parser. The system locale
 * is read at each query, not at installation.
 */
#include "runtime/qt/qt_device_language.h"

#include "runtime/device/device_language.h"
#include "runtime/device/locale_language.h"

namespace rt::qt {

std::string languageCodeOf(const QLocale& locale) { return languageCodeOfLocale(locale.name().toStdString()); }

void installDeviceLanguage() {
    setDeviceLanguageSource([] { return languageCodeOf(QLocale::system()); });
}

}  // namespace rt::qt
