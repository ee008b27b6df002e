/*
 * Collects the slots for a channel's digits and then its confirm key, stopping at the first
 * refusal and discarding what was gathered. Channel 12 looks up `favorite_channel_1`,
 * `favorite_channel_2` and `confirm`, giving three slots.
 */
#include "app/screens/remote/favorite_codes.h"

#include "app/managers/utility.h"
#include "app/screens/remote/key_entry.h"
#include "app/screens/remote/learned_code.h"

#include <optional>

namespace hovrel {
namespace {

constexpr const char* NOT_SAME = "confirm_remoter_favorite_ir_not_same";

// Adds the code of `key` to `codes`; a refusal when it cannot.
std::optional<FavoriteRefusal> append(FavoriteCodes& codes, const Remoter& remoter, const std::string& key,
                                      FavoriteRefusal notLearned) {
    const auto code = learnedCode(remoter, key);
    if (!code) return notLearned;
    // The first code fixes the controller that later ones must match. Empty `slots` marks that
    // case, so `ir` needs no special value.
    if (codes.slots.empty()) {
        codes.ir = code->ir;
    } else if (code->ir != codes.ir) {
        return FavoriteRefusal{NOT_SAME, nullptr};
    }
    codes.slots.push_back(code->slot);
    return std::nullopt;
}

}  // namespace

std::variant<FavoriteCodes, FavoriteRefusal> favoriteCodes(int channel, const rt::Json& entry,
                                                           const Remoter& remoter) {
    FavoriteCodes codes;
    for (int digit : Utility::split(channel)) {
        const std::string key = entryText(entry, ("favorite_channel_" + std::to_string(digit)).c_str());
        if (auto refusal = append(codes, remoter, key, {"confirm_remoter_favorite_no_channel", {{"channel", digit}}}))
            return *refusal;
    }
    // Appended last because the slots keep the order of the key presses.
    if (auto refusal = append(codes, remoter, entryText(entry, "confirm"), {"confirm_remoter_favorite_no_confirm", nullptr}))
        return *refusal;
    return codes;
}

}  // namespace hovrel
