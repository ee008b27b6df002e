#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class Remoter;

// Where a learned code is stored: an IR controller and a code slot in it.
struct LearnedCode {
    std::string ir;
    int slot = 0;

    bool operator==(const LearnedCode&) const = default;
};

// The number of code slots of one IR controller: the configuration's "ir"
// "max" (48 when it has none).
int codeSlotCount();
// Whether `slot` names a code slot: 0 to codeSlotCount() - 1.
bool isCodeSlot(int slot);
// The code that key `key` of `remoter` replays. Nothing when the key is not
// learned (no "assciateIrs" entry), when its slot is missing
// ("assciateCodes") or when the slot lies outside the controller.
std::optional<LearnedCode> learnedCode(const Remoter& remoter, const std::string& key);
// `slots` without those outside the controller.
std::vector<int> validSlots(const std::vector<int>& slots);

}  // namespace hovrel
