#pragma once

#include <string>

namespace hovrel {

// Values chosen when the application is built (CMake cache settings).
struct BuildSettings {
    static std::string serverHost();
    static std::string serverAddress();
    // The push server's own host setting, or the first server host when the
    // build names none.
    static std::string pushHost();
};

}  // namespace hovrel
