#pragma once

#include <functional>

namespace hovrel {

// Runs `handler` so that an exception escaping it reaches the loop's
// uncaught-error hook (or the debug output when no loop runs) and goes no
// further.
void guardedCall(const std::function<void()>& handler);

}  // namespace hovrel
