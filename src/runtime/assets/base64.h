#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Decodes standard base64 (padding optional, blanks and line breaks ignored);
// nothing for any other character.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace rt
