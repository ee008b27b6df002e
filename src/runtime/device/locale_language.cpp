#include "runtime/device/locale_language.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rt {
namespace {
constexpr std::string_view DEFAULT_CODE = "en";
constexpr std::size_t MAX_LANGUAGE_LENGTH = 8;

// ASCII only, whatever the process's C locale.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

// One to eight ASCII letters (the subtag is already lower-cased).
bool isLanguagePart(std::string_view part) {
    return !part.empty() && part.size() <= MAX_LANGUAGE_LENGTH &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The subtags of a locale name, lower-cased, without its codeset (".UTF-8")
// and modifier ("@euro"); "_" and "-" both separate subtags. There is always
// at least one, the language part, which may be empty.
std::vector<std::string> subtagsOf(std::string_view localeName) {
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    std::vector<std::string> subtags;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = localeName.find_first_of("_-", begin);
        subtags.push_back(lowered(localeName.substr(begin, end == std::string_view::npos ? end : end - begin)));
        if (end == std::string_view::npos) return subtags;
        begin = end + 1;
    }
}

// "zh-CN" or "zh-TW" when a subtag after the language names the script or
// the region of one of the two Chinese tables; "zh" otherwise.
std::string chineseCode(const std::vector<std::string>& subtags) {
    constexpr std::array<std::string_view, 3> TRADITIONAL = {"hant", "tw", "hk"};
    constexpr std::array<std::string_view, 2> SIMPLIFIED = {"hans", "cn"};
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        const std::string& subtag = subtags[i];
        if (std::find(TRADITIONAL.begin(), TRADITIONAL.end(), subtag) != TRADITIONAL.end()) return "zh-TW";
        if (std::find(SIMPLIFIED.begin(), SIMPLIFIED.end(), subtag) != SIMPLIFIED.end()) return "zh-CN";
    }
    return "zh";
}
}  // namespace

std::string languageCodeOfLocale(std::string_view localeName) {
    std::vector<std::string> subtags = subtagsOf(localeName);
    if (!isLanguagePart(subtags.front())) return std::string(DEFAULT_CODE);
    const std::string& language = subtags.front();
    if (language == "c" || language == "posix") return std::string(DEFAULT_CODE);
    if (language == "zh") return chineseCode(subtags);
    return language;
}

std::string languageCodeFromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup ? lookup(name) : nullptr;
        if (value != nullptr && *value != '\0') return languageCodeOfLocale(value);
    }
    return std::string(DEFAULT_CODE);
}

}  // namespace rt
