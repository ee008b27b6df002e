#pragma once

#include <string>

namespace rt {

// A font of a package: the family that text formats name it by and the bytes
// of its OpenType or TrueType file.
struct FontData {
    std::string family;
    std::string bytes;
};

}  // namespace rt
