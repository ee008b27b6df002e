#pragma once

#include "runtime/json/json_fwd.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;

// The favourite channels of a TV pad ("ir_favorite"): a scrolling list of
// one item per RemoterFavorite of the remote control, in the order of its
// "favorites", and an add item last. A tap on a favourite sends its codes in
// one request, a press asks whether to delete it; the add item opens the
// favourite dialog and stores the channel typed there when its digit keys and
// the confirm key are learned on one IR controller. The list is built anew at
// every update; its clean-up empties it and ends the items' listening.
struct FavoriteList {
    static constexpr const char* ORDER = "order";
    static constexpr int ADD_ORDER = 999999;

    static void make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                     const std::shared_ptr<Remoter>& remoter);
    static void update(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                       const std::shared_ptr<Remoter>& remoter);
    // The favourite dialog's check and request for channel `channel`; true
    // when the dialog may close.
    static bool addFavorite(const rt::Json& entry, const Remoter& remoter, const std::string& name,
                            int channel);
};

}  // namespace hovrel
