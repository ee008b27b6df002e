#pragma once

#include "runtime/extensions/extension_context.h"

#include <memory>
#include <string>

namespace hovrel {

// The push-message extension of the platform, which keeps its own link to the
// push server. Without the extension every call does nothing.
class NotificationExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.quillbarrow.notification";

    NotificationExtension();

    bool exists() const { return _context != nullptr; }

    // Asks the extension to receive the push messages of sender `id` from the
    // push server at `server`:`port`.
    void subscribe(const std::string& id, const std::string& server, int port);
    // Ends what `subscribe` with the same id began.
    void unsubscribe(const std::string& id);

private:
    void call(const std::string& functionName, const std::vector<rt::ExtensionContext::Value>& arguments);

    std::shared_ptr<rt::ExtensionContext> _context;
};

}  // namespace hovrel
