#pragma once

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// One followed account's row ("NotificationAccountItem"): its id or a
// warning, the enable switch, Delete, the link to its message settings and,
// over the row, a press that switches the whole login to that account.
// Enable, disable and delete refuse the demo account; the warning, the link
// and the press follow once the followed account's records are in.
struct NotificationAccountItem {
    static constexpr const char* CLASS_NAME = "NotificationAccountItem";
    static constexpr int DISABLED = 0;
    static constexpr int ENABLED = 1;

    // nullptr when the drawn class is missing.
    static std::shared_ptr<rt::MovieClip> make(const std::string& followedId, bool enabled);
};

}  // namespace hovrel
