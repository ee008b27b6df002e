#pragma once

#include <functional>
#include <string>

namespace rt {

// The device's language code ("en", "zh-CN", "zh-TW", "fr", ...): from the
// source that the platform backend installed, or else from the process
// environment (LC_ALL, LC_MESSAGES, LANG).
std::string deviceLanguageCode();

// Installs where the language code comes from; an empty function goes back to
// the environment.
void setDeviceLanguageSource(std::function<std::string()> source);

}  // namespace rt
