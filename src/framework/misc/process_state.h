#pragma once

#include <functional>

namespace hovrel {

// Process-wide services keep their state in statics for the life of the
// process. Each registers here how to return to its initial state, so that a
// test can start from a clean process without restarting it.
void registerProcessStateReset(std::function<void()> reset);

// Runs every registered reset, newest first.
void resetProcessState();

}  // namespace hovrel
