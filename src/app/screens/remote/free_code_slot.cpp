/*
 * Searches upwards from 0 for the first unused slot: with 0, 1 and 3 used out of 5, it returns 2.
 */
#include "app/screens/remote/free_code_slot.h"

#include <algorithm>

namespace hovrel {

std::optional<int> freeCodeSlot(const std::vector<std::int32_t>& usedSlots, int slotCount) {
    for (int slot = 0; slot < slotCount; ++slot)
        if (std::find(usedSlots.begin(), usedSlots.end(), slot) == usedSlots.end()) return slot;
    return std::nullopt;
}

}  // namespace hovrel
