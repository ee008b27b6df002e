#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace hovrel {

struct IndexedEntry {
    std::size_t index;
    const nlohmann::ordered_json* element;
};

// The entries of a list or slot array that arrived as an object keyed by index
// texts ({"0": a, "4": b}), in index order; of two keys naming one index the
// later wins. Keys that name no usable index (see toFieldIndex) are left out,
// with one error line naming the field.
std::vector<IndexedEntry> indexedEntries(const nlohmann::ordered_json& object, std::string_view field);

}  // namespace hovrel
