/*
 * Puts an exception barrier around a callback, left to the current loop when there is one and set
 * up here otherwise.
 */
#include "framework/misc/guarded_call.h"

#include "runtime/debug_output.h"
#include "runtime/loop.h"

#include <exception>

namespace hovrel {

void guardedCall(const std::function<void()>& handler) {
    if (rt::Loop::hasCurrent()) {
        rt::Loop::current().runGuarded(handler);
        return;
    }
    try {
        handler();
    } catch (const std::exception& e) {
        rt::writeDebugLine(std::string("uncaught error: ") + e.what());
    } catch (...) {
        // Thrown values not derived from std::exception offer no what() to print.
        rt::writeDebugLine("uncaught error: unknown error");
    }
}

}  // namespace hovrel
