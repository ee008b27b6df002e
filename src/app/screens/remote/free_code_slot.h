#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hovrel {

// The lowest code slot from 0 to `slotCount` - 1 that `usedSlots` does not
// hold; nothing when every one is used.
std::optional<int> freeCodeSlot(const std::vector<std::int32_t>& usedSlots, int slotCount);

}  // namespace hovrel
