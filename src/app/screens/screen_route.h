#pragma once

#include "framework/ui/panel_param.h"

#include <functional>
#include <utility>

namespace hovrel {

// One way to a screen: its name, for the log, and the opener that the screen
// owning it sets. Assigning a route changes its opener only, never its name.
class ScreenRoute {
public:
    using Opener = std::function<void(const PanelParam& param)>;

    explicit ScreenRoute(const char* name) : _name(name) {}
    ScreenRoute(const ScreenRoute&) = default;
    ScreenRoute& operator=(const ScreenRoute& other) {
        _opener = other._opener;
        return *this;
    }
    ScreenRoute& operator=(Opener opener) {
        _opener = std::move(opener);
        return *this;
    }

    const char* name() const { return _name; }
    const Opener& opener() const { return _opener; }
    explicit operator bool() const { return static_cast<bool>(_opener); }

private:
    const char* _name;
    Opener _opener;
};

}  // namespace hovrel
