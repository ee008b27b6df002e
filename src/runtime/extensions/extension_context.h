#pragma once

#include "runtime/json/json_fwd.h"

#include <string>
#include <vector>

namespace rt {

// The application's handle on one native extension of the platform: calls go
// to the extension's functions by name, synchronously.
class ExtensionContext {
public:
    using Value = rt::Json;

    virtual ~ExtensionContext() = default;

    // Calls the extension's function `functionName` with `arguments`, in order,
    // and gives its result (null when it gives none).
    virtual Value call(const std::string& functionName, const std::vector<Value>& arguments) = 0;
};

}  // namespace rt
