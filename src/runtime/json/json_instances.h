#pragma once

// The JSON library's templates for rt::Json, instantiated once in
// json_instances.cpp and declared extern here, so that the sources that use
// rt::Json do not compile and emit them again each (most of what including
// the library costs a build). Member templates (parse, get, value) are still
// instantiated where they are used.

#include <nlohmann/json.hpp>

#include "runtime/json/ordered_hash_map.h"

#include <string>

namespace rt::json_instances {

using TextInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using CharInput = nlohmann::detail::iterator_input_adapter<const char*>;

}  // namespace rt::json_instances

#ifndef HOVREL_JSON_INSTANTIATE
#define HOVREL_JSON_TEMPLATE extern template
#else
#define HOVREL_JSON_TEMPLATE template
#endif

HOVREL_JSON_TEMPLATE class nlohmann::basic_json<rt::OrderedHashMap>;
HOVREL_JSON_TEMPLATE class rt::OrderedHashMap<std::string, rt::Json, rt::Json::default_object_comparator_t,
                                              std::allocator<std::pair<const std::string, rt::Json>>>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::iter_impl<const rt::Json>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::serializer<rt::Json>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::json_sax_dom_parser<rt::Json>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::json_sax_dom_callback_parser<rt::Json>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::lexer<rt::Json, rt::json_instances::TextInput>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::parser<rt::Json, rt::json_instances::TextInput>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::lexer<rt::Json, rt::json_instances::CharInput>;
HOVREL_JSON_TEMPLATE class nlohmann::detail::parser<rt::Json, rt::json_instances::CharInput>;

#undef HOVREL_JSON_TEMPLATE
