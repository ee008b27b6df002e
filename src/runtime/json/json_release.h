#pragma once

#include "runtime/json/json_fwd.h"

namespace rt {

// Empties `value` from its leaves up, so that every array and object is freed
// once it holds nothing: freeing a whole tree then moves no value (Json's own
// destructor first moves every member of the tree into a list of its own).
// Nesting deeper than a bound is left to that destructor. `value` keeps its
// type, empty.
void emptyLeavesFirst(Json& value);

}  // namespace rt
