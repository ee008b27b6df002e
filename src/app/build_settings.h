#pragma once

#include <string>

namespace hovrel {

// Values chosen when the application is built (CMake cache settings).
struct BuildSettings {
    static std::string serverHost();
    static std::string serverAddress();
    static std::string pushHost();
};

}  // namespace hovrel
