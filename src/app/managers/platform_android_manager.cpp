/*
 * Forwards subscriptions to a single extension object that is made on demand.
 */
#include "app/managers/platform_android_manager.h"

#include "app/notification/notification_extension.h"
#include "framework/misc/process_state.h"

#include <memory>

namespace hovrel {
namespace {
NotificationExtension& notificationExt() {
    static std::unique_ptr<NotificationExtension> instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    // Tested at each call, not made in the static's initializer, because a process state reset
    // destroys the object and the next call has to make another.
    if (!instance) instance = std::make_unique<NotificationExtension>();
    return *instance;
}
}  // namespace

void PlatformAndroidManager::subscribe(const std::string& id, const std::string& server, int port) {
    notificationExt().subscribe(id, server, port);
}

void PlatformAndroidManager::unsubscribe(const std::string& id) { notificationExt().unsubscribe(id); }

}  // namespace hovrel
