/*
 * Keeps the pointer to the loop in use and turns an exception that escapes a handler into a
 * report, sent to the error hook or else to the debug output.
 */
#include "runtime/loop.h"

#include "runtime/debug_output.h"

#include <stdexcept>

namespace rt {
namespace {
// Not owned: whoever installs a loop must replace or reset this before destroying it.
Loop* currentLoop = nullptr;

std::string describe(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is found.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

void Loop::setErrorHook(ErrorHook hook) { _errorHook = std::move(hook); }

void Loop::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        UncaughtError error{describe(std::current_exception()), std::current_exception()};
        if (!_errorHook) {
            writeDebugLine("uncaught error: " + error.message);
            return;
        }
        // A hook that throws is only logged; calling it again could repeat the failure.
        try {
            _errorHook(error);
        } catch (...) {
            writeDebugLine("uncaught error in the error hook: " + describe(std::current_exception()));
        }
    }
}

Loop& Loop::current() {
    if (currentLoop == nullptr) throw std::logic_error("no event loop installed");
    return *currentLoop;
}

bool Loop::hasCurrent() { return currentLoop != nullptr; }

void Loop::setCurrent(Loop* loop) { currentLoop = loop; }

}  // namespace rt
