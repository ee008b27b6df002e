#pragma once

#include "runtime/json/json_fwd.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace hovrel {

struct IndexedEntry {
    std::size_t index;
    const rt::Json* element;
};

// The entries of a list or slot array that arrived as an object keyed by index
// texts ({"0": a, "4": b}), in index order; of two keys naming one index the
// later wins. Keys that name no usable index (see toFieldIndex) are left out,
// with one error line naming the field.
std::vector<IndexedEntry> indexedEntries(const rt::Json& object, std::string_view field);

}  // namespace hovrel
