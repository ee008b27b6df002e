/*
 * Pins down three ways to a language code: mapping a locale name, choosing which environment
 * variable supplies that name, and asking an installed source. The first two run as plain
 * functions, and the environment arrives through a lookup callback, so the variables of the
 * machine running the tests play no part there. The installed source is state shared by the
 * process, so its test has to remove it before ending.
 */
#include "runtime/device/device_language.h"
#include "runtime/device/locale_language.h"

#include <gtest/gtest.h>

#include <map>

namespace rt {
namespace {

TEST(DeviceLanguageTest, LocaleNamesGiveTheApplicationsLanguageCodes) {
    // An encoding or modifier suffix does not affect the result, and Chinese is the one language
    // here whose script or region matters: "zh_HK" joins "zh-TW", while "zh_SG" falls to plain
    // "zh". Names that yield no usable language part give "en".
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "zh-CN"},       {"zh_CN.UTF-8", "zh-CN"},  {"zh_CN.GB18030", "zh-CN"}, {"zh-Hans", "zh-CN"},
        {"zh_TW", "zh-TW"},       {"zh_TW.Big5", "zh-TW"},   {"zh_HK.UTF-8", "zh-TW"},   {"zh-TW", "zh-TW"},
        {"zh_Hant_MO", "zh-TW"},  {"zh", "zh"},              {"zh_SG.UTF-8", "zh"},      {"fr_FR", "fr"},
        {"fr_FR.UTF-8@euro", "fr"}, {"de", "de"},            {"pt_BR", "pt"},            {"en_US.UTF-8", "en"},
        {"EN_gb", "en"},          {"C", "en"},               {"C.UTF-8", "en"},          {"POSIX", "en"},
        {"", "en"},               {"_CN", "en"},             {"../etc", "en"},           {"12_AB", "en"},
        {"abcdefghi_XY", "en"},   {"fré_FR", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(languageCodeOfLocale(locale), code) << '"' << locale << '"';
}

TEST(DeviceLanguageTest, TheEnvironmentIsReadInItsOrderOfPrecedence) {
    using Environment = std::map<std::string, std::string>;
    const std::pair<Environment, const char*> cases[] = {
        {{{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "zh-TW"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_MESSAGES", ""}, {"LANG", "zh_CN.UTF-8"}}, "zh-CN"},
        {{{"LC_CTYPE", "zh_CN.UTF-8"}, {"LANGUAGE", "zh_CN"}}, "en"},
        {{}, "en"},
    };
    for (const auto& [environment, code] : cases) {
        // Unset and set-but-empty stay distinct: a missing name gives null, an empty variable
        // gives "".
        auto lookup = [&environment](const char* name) -> const char* {
            auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(languageCodeFromEnvironment(lookup), code) << code;
    }
}

TEST(DeviceLanguageTest, AnInstalledSourceAnswersUntilItIsRemoved) {
    setDeviceLanguageSource([] { return std::string("zh-TW"); });
    EXPECT_EQ(deviceLanguageCode(), "zh-TW");
    setDeviceLanguageSource(nullptr);
    EXPECT_FALSE(deviceLanguageCode().empty());
}

}  // namespace
}  // namespace rt
