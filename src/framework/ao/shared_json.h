#pragma once

#include "runtime/json/json_fwd.h"

#include <memory>

namespace hovrel {

// A JSON value that is never changed once shared: the data of a record as
// received, or a part of it held by one of its fields (an alias that keeps the
// whole data alive), or a copy made for a local change.
using SharedJson = std::shared_ptr<const rt::Json>;

// Shares `data` as received. Freed when the last holder lets go, from its
// leaves up (rt::emptyLeavesFirst).
SharedJson shareReceived(rt::Json&& data);

// One empty object and one null for the whole process, for fields and records
// that hold nothing yet.
const SharedJson& sharedEmptyObject();
const SharedJson& sharedNull();

}  // namespace hovrel
