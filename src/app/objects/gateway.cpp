#include "app/objects/gateway.h"

#include "app/objects/accessor_wrapper.h"

#include <charconv>
#include <string_view>

namespace hovrel {

namespace {

// A type code names a relay when it is the whole number 1; anything that is
// not a number names no relay.
bool isRelayCode(std::string_view code) {
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    return error == std::errc() && end == code.data() + code.size() && value == 1;
}

}  // namespace

std::vector<std::string> Gateway::relayIds(const std::string& nodeId) const {
    std::vector<std::string> ids;
    const auto types = nodeDeviceTypes().get(nodeId);
    if (!types) return ids;
    std::string_view rest = *types;
    for (std::size_t position = 0;; ++position) {
        const auto separator = rest.find('_');
        if (position > 0 && isRelayCode(rest.substr(0, separator))) ids.push_back(nodeId + "_" + std::to_string(position - 1));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    return ids;
}

std::uint32_t Gateway::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_GATEWAY; }

}  // namespace hovrel
