#pragma once

#include "framework/ui/bundle_publisher.h"
#include "framework/ui/component_handler.h"

#include <functional>

namespace hovrel {

// A panel's entry on the application's one back-key stack: while the panel is
// active its key callback is on the stack, on top after each activation. The
// callback answers false to consume the key, true to let the system have it.
// It needs no child: its instance name is "back_key", so a panel holds one.
class BackKeyHandler : public ComponentHandler {
public:
    static constexpr const char* INSTANCE = "back_key";

    BackKeyHandler() : ComponentHandler(INSTANCE) {}

    BackKeyHandler& setKeyHandler(std::function<bool()> callback);

    // Asks the top of the stack; true when the stack is empty.
    static bool publish();

    void onActive() override;
    void onDeactive() override;

private:
    BundlePublisher::Callback _callback;
};

}  // namespace hovrel
