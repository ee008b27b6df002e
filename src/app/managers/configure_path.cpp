/*
 * Splits dotted key paths into steps and decides when a name step can also serve as a list
 * position.
 */
#include "app/managers/configure_path.h"

#include <charconv>

namespace hovrel {

std::optional<std::size_t> ConfigureStep::position() const {
    if (_isPosition) return _position;
    if (_name.empty()) return std::nullopt;
    std::size_t value = 0;
    const char* end = _name.data() + _name.size();
    auto [ptr, error] = std::from_chars(_name.data(), end, value);
    // The whole name must parse: "12a" stops short of the end, and "-1" or a number too large for
    // size_t gives an error.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

ConfigurePath::ConfigurePath(std::string_view dotted) {
    // An empty text gives no steps, while "a..b" gives three, the middle one with an empty name.
    if (dotted.empty()) return;
    std::size_t begin = 0;
    while (true) {
        std::size_t dot = dotted.find('.', begin);
        _steps.emplace_back(dotted.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
        if (dot == std::string_view::npos) break;
        begin = dot + 1;
    }
}

}  // namespace hovrel
