/*
 * Collects reset callbacks in one list and runs them in reverse; the list is kept, so it can be
 * run again.
 */
#include "framework/misc/process_state.h"

#include <vector>

namespace hovrel {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> instance;
    return instance;
}
}  // namespace

void registerProcessStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetProcessState() {
    // A reset must not register another one: growing the vector could invalidate these iterators.
    auto& all = resets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)();
}

}  // namespace hovrel
