/*
 * Turns an index-keyed object into a sorted list with one entry per index, whose element pointers
 * refer into that object and are valid only while it stays alive and unchanged.
 */
#include "framework/ao/indexed_entries.h"

#include "framework/ao/field_value.h"
#include "framework/log/log.h"
#include "runtime/json/json.h"

#include <algorithm>
#include <string>

namespace hovrel {

std::vector<IndexedEntry> indexedEntries(const rt::Json& object, std::string_view field) {
    std::vector<IndexedEntry> entries;
    if (!object.is_object()) return entries;
    entries.reserve(object.size());
    std::size_t refused = 0;
    for (const auto& [key, element] : object.get_ref<const rt::Json::object_t&>()) {
        if (auto index = toFieldIndex(key)) {
            entries.push_back({*index, &element});
        } else {
            ++refused;
        }
    }
    if (refused != 0) {
        Log::error("record field " + std::string(field) + ": " + std::to_string(refused) +
                   " entries without an index from 0 to " + std::to_string(MAX_FIELD_INDEX) + " skipped");
    }
    // Stability matters: keys such as "4" and "04" share an index and must stay in iteration order
    // for the next step.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IndexedEntry& a, const IndexedEntry& b) { return a.index < b.index; });
    // Of equal indices keep the last one received.
    auto last = std::unique(entries.rbegin(), entries.rend(),
                            [](const IndexedEntry& a, const IndexedEntry& b) { return a.index == b.index; });
    // Working in reverse packs the kept entries at the back, so the leftovers to erase are at the
    // front, before last.base().
    entries.erase(entries.begin(), last.base());
    return entries;
}

}  // namespace hovrel
