#pragma once

#include "runtime/json/json.h"

#include <string>
#include <variant>
#include <vector>

namespace hovrel {

class Remoter;

// What a favourite channel stores: the code slots of the keys of its digits,
// most significant first, then of the confirm key, all on one IR controller.
struct FavoriteCodes {
    std::string ir;
    std::vector<int> slots;

    bool operator==(const FavoriteCodes&) const = default;
};

// Why a channel cannot be stored: the language key of the message and its parameters.
struct FavoriteRefusal {
    std::string key;
    rt::Json params;

    bool operator==(const FavoriteRefusal&) const = default;
};

// The codes of `channel` (from 0) on the pad of `remoter`, whose favourite
// list entry `entry` names the key of each digit ("favorite_channel_0" to
// "favorite_channel_9") and the confirm key ("confirm"). A digit key that is
// not learned refuses with "confirm_remoter_favorite_no_channel" (with the
// digit as "channel"), a confirm key that is not learned with
// "confirm_remoter_favorite_no_confirm", and a key learned on another IR
// controller than the first with "confirm_remoter_favorite_ir_not_same".
std::variant<FavoriteCodes, FavoriteRefusal> favoriteCodes(int channel, const rt::Json& entry,
                                                           const Remoter& remoter);

}  // namespace hovrel
