/*
 * Keeps the waiting requests' callbacks in a map.
 */
#include "app/managers/api_held_requests.h"

namespace hovrel {

void ApiHeldRequests::hold(std::int32_t seq, Entry entry) {
    // Holding a `seq` again makes a new object, so holds() turns false for the earlier pointer.
    _entries[seq] = std::make_shared<Entry>(std::move(entry));
}

ApiHeldRequests::EntryPtr ApiHeldRequests::find(std::int32_t seq) const {
    auto found = _entries.find(seq);
    return found == _entries.end() ? nullptr : found->second;
}

bool ApiHeldRequests::holds(std::int32_t seq, const EntryPtr& entry) const {
    // Without the null check, nullptr would match an unheld `seq`.
    return entry != nullptr && find(seq) == entry;
}

void ApiHeldRequests::remove(std::int32_t seq) { _entries.erase(seq); }

}  // namespace hovrel
