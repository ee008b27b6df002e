#include "app/notification/notification_extension.h"

#include "framework/log/log.h"
#include "runtime/extensions/extension_registry.h"
#include "runtime/json/json.h"

namespace hovrel {

NotificationExtension::NotificationExtension() : _context(rt::ExtensionRegistry::createContext(EXTENSION_ID, "")) {}

void NotificationExtension::subscribe(const std::string& id, const std::string& server, int port) {
    call("subscribe", {id, server, port});
}

void NotificationExtension::unsubscribe(const std::string& id) { call("unsubscribe", {id}); }

void NotificationExtension::call(const std::string& functionName,
                                 const std::vector<rt::ExtensionContext::Value>& arguments) {
    if (!_context) return;
    // Nothing depends on the extension's answer, so a failing call must not
    // stop the login or logout that makes it.
    try {
        _context->call(functionName, arguments);
    } catch (const std::exception& error) {
        Log::error("push extension:", functionName, "failed:", error.what());
    }
}

}  // namespace hovrel
