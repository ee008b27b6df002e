#pragma once

#include <filesystem>

namespace rt::qt {

// The platform's standard folder for this application's private data (on a
// Linux desktop ~/.local/share/<application name>), where the local storage
// keeps its files. Throws std::logic_error while the application has no name,
// since the folder would then be shared with other programs.
std::filesystem::path applicationDataFolder();

}  // namespace rt::qt
