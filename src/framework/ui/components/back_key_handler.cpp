/*
 * Keeps a panel's key callback on one process-wide stack while the panel is active: activation
 * installs the stored pointer and deactivation uninstalls it.
 */
#include "framework/ui/components/back_key_handler.h"

#include "framework/misc/process_state.h"

namespace hovrel {
namespace {

BundlePublisher& backKeyStack() {
    static BundlePublisher instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = BundlePublisher{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace

BackKeyHandler& BackKeyHandler::setKeyHandler(std::function<bool()> callback) {
    // An empty function is stored as a null pointer, not as a callable that would throw
    // std::bad_function_call when called.
    _callback = callback ? std::make_shared<const std::function<bool()>>(std::move(callback)) : nullptr;
    return *this;
}

bool BackKeyHandler::publish() { return backKeyStack().publish(); }

void BackKeyHandler::onActive() {
    ComponentHandler::onActive();
    backKeyStack().install(_callback);
}

void BackKeyHandler::onDeactive() {
    ComponentHandler::onDeactive();
    backKeyStack().uninstall(_callback);
}

}  // namespace hovrel
