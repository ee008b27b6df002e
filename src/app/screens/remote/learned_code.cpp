/*
 * Resolves which IR controller and slot a key replays, and filters lists of slots. Both go through
 * isCodeSlot(), whose upper bound is read from the configuration at each call.
 */
#include "app/screens/remote/learned_code.h"

#include "app/managers/configure_manager.h"
#include "app/objects/remoter.h"

#include <algorithm>

namespace hovrel {
namespace {

constexpr int DEFAULT_CODE_SLOTS = 48;

}  // namespace

int codeSlotCount() { return ConfigureManager::singleton().getInt("ir.max").value_or(DEFAULT_CODE_SLOTS); }

bool isCodeSlot(int slot) { return slot >= 0 && slot < codeSlotCount(); }

std::optional<LearnedCode> learnedCode(const Remoter& remoter, const std::string& key) {
    auto ir = remoter.assciateIrs().get(key);
    auto slot = remoter.assciateCodes().get(key);
    // `!slot` tests for an absent entry, not for zero: slot 0 passes.
    if (!ir || !slot || !isCodeSlot(*slot)) return std::nullopt;
    return LearnedCode{*ir, *slot};
}

std::vector<int> validSlots(const std::vector<int>& slots) {
    std::vector<int> valid;
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(valid), isCodeSlot);
    return valid;
}

}  // namespace hovrel
