#pragma once

#include "runtime/json/json_fwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace hovrel {

// The callbacks of the requests that wait for their answer, by sequence
// number. An entry is a shared object, so that a dialog shown for it can tell
// whether the entry it was shown for is still held.
class ApiHeldRequests {
public:
    struct Entry {
        std::function<void(const rt::Json& data)> success;
        std::function<void(int ret)> fail;
        // An error dialog for this request is open.
        bool dialogOpen = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void hold(std::int32_t seq, Entry entry);
    // The entry held under `seq`, or nullptr.
    EntryPtr find(std::int32_t seq) const;
    // Whether `entry` is the one held under `seq`.
    bool holds(std::int32_t seq, const EntryPtr& entry) const;
    void remove(std::int32_t seq);
    std::size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }

private:
    std::unordered_map<std::int32_t, EntryPtr> _entries;
};

}  // namespace hovrel
