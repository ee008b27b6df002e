#pragma once

#include <cstddef>
#include <cstdint>

namespace hovrel {

// The orders of the pages of the area control screen, which their tabs share,
// so that the tab at position k of the sorted strip belongs to the page at
// position k of the sorted content.
struct AreaPageOrder {
    static constexpr std::int32_t SWITCHES = 0;
    static constexpr std::int32_t CURTAINS = 1;
    static constexpr std::int32_t SCENES = 2;
    static constexpr std::int32_t REMOTER_ADD = 999999;

    // The remote control at `index` of the group's list: 3 + index, wrapping
    // as a signed 32-bit number.
    static std::int32_t remoter(std::size_t index) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(3 + index));
    }
};

}  // namespace hovrel
