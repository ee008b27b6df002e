/*
 * Refuses listed bytes with false and without noting them; otherwise it keeps its own copy of the
 * family and bytes.
 */
#include "support/recording_font_registry.h"

namespace rt::testing {

bool RecordingFontRegistry::registerFont(const std::string& family, std::string_view bytes) {
    if (_refused.find(bytes) != _refused.end()) return false;
    _registrations.push_back({family, std::string(bytes)});
    return true;
}

}  // namespace rt::testing
