#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hovrel {

// One step of a configuration key path: a member name, or a list position.
// A name step also addresses a list when it is a decimal position ("0"), so
// that a dotted path can reach into lists.
class ConfigureStep {
public:
    ConfigureStep(std::string_view name) : _name(name) {}
    ConfigureStep(const char* name) : _name(name == nullptr ? "" : name) {}
    ConfigureStep(const std::string& name) : _name(name) {}
    template <class Integer>
        requires std::is_integral_v<Integer> && (!std::is_same_v<Integer, bool>) && (!std::is_same_v<Integer, char>)
    ConfigureStep(Integer position) : _position(toPosition(position)), _isPosition(true) {}

    // The member name this step reads in a map; nothing for a position step.
    const std::string* name() const { return _isPosition ? nullptr : &_name; }
    // The list position this step reads: a position step's own, or a name made
    // only of decimal digits. Nothing for anything else, or a negative position.
    std::optional<std::size_t> position() const;

private:
    template <class Integer> static std::optional<std::size_t> toPosition(Integer position) {
        if constexpr (std::is_signed_v<Integer>) {
            if (position < 0) return std::nullopt;
        }
        return static_cast<std::size_t>(position);
    }

    std::string _name;
    std::optional<std::size_t> _position;
    bool _isPosition = false;
};

// A key path into the configuration document: either a list of steps
// ({"remoters", type, "instanceName"}) or a dotted text ("sys.port"). Names
// holding a dot, such as zone names, need the list form.
class ConfigurePath {
public:
    ConfigurePath(std::initializer_list<ConfigureStep> steps) : _steps(steps) {}
    ConfigurePath(std::string_view dotted);
    ConfigurePath(const char* dotted) : ConfigurePath(std::string_view(dotted == nullptr ? "" : dotted)) {}
    ConfigurePath(const std::string& dotted) : ConfigurePath(std::string_view(dotted)) {}

    const std::vector<ConfigureStep>& steps() const { return _steps; }

private:
    std::vector<ConfigureStep> _steps;
};

}  // namespace hovrel
