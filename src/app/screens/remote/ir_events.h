#pragma once

#include "runtime/json/json_fwd.h"

#include <optional>
#include <string>

namespace hovrel {

// The IR server events, read from the whole event answer. An event of
// another type, or whose fields are missing or of the wrong JSON type, gives
// nothing.

// "ir_press": the configuration key of the IR controller "irId" (a text) was pressed.
std::optional<std::string> irPressController(const rt::Json& event);

// "ir_learn": the outcome of learning into slot "irIdx" (a whole number) of
// controller "irId" (a text); "successed" (a number) below 0 is a failure.
struct IrLearnOutcome {
    std::string irId;
    int irIdx = 0;
    bool succeeded = false;
};
std::optional<IrLearnOutcome> irLearnOutcome(const rt::Json& event);

}  // namespace hovrel
