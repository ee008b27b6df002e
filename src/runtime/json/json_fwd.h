#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace rt {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedHashMap;

// The project's JSON value: objects keep their members in wire order and
// find a member in constant time on average (see ordered_hash_map.h).
using Json = nlohmann::basic_json<OrderedHashMap>;

}  // namespace rt
