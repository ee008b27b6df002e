/*
 * Checks the language codes derived from Qt locales, then that the installed source reports the
 * system locale's code.
 */
#include "runtime/device/device_language.h"
#include "runtime/qt/qt_device_language.h"

#include <gtest/gtest.h>

namespace rt::qt {
namespace {

TEST(QtDeviceLanguageTest, QtLocalesGiveTheSameCodesAsLocaleNames) {
    // Chinese keeps a region, with Hong Kong sharing Taiwan's code, while French and English drop
    // theirs and the C locale counts as English.
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), "zh-CN"},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), "zh-TW"},
        {QLocale(QLocale::Chinese, QLocale::HongKong), "zh-TW"},
        {QLocale(QLocale::French, QLocale::France), "fr"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en"},
        {QLocale::c(), "en"},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(languageCodeOf(locale), code) << locale.name().toStdString();
    }
}

TEST(QtDeviceLanguageTest, InstalledTheDeviceLanguageIsTheSystemLocales) {
    installDeviceLanguage();
    EXPECT_EQ(deviceLanguageCode(), languageCodeOf(QLocale::system()));
    // Removes the installed source, so that it does not outlast this test.
    setDeviceLanguageSource(nullptr);
}

}  // namespace
}  // namespace rt::qt
