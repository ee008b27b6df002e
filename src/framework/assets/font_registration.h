#pragma once

#include "runtime/assets/font_data.h"

#include <string>

namespace hovrel {

// Registers the font of class `className` with the platform's fonts; when the
// platform refuses it, logs an error line as `owner` and gives false.
bool registerClassFont(const char* owner, const std::string& className, const rt::FontData& font);

}  // namespace hovrel
