#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// A fault in a package of drawn assets: the message names the file and the
// place in it ("assets/theme.json: classes.PanelLogin.children[2].fill: ...").
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rt
