#pragma once

#include "framework/subscribe/game_message.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hovrel {

using MessageHandler = std::function<void(const GameMessage&)>;

// A bus callback. Its identity is the shared object: installing the same
// callback twice keeps one subscription, and uninstall finds it by identity.
// An owner that installs a callback keeps it (usually as a member) so that it
// can uninstall it later; a callback that may outlive what it captures
// captures a weak reference.
using MessageCallback = std::shared_ptr<const MessageHandler>;

inline MessageCallback makeMessageCallback(MessageHandler handler) {
    return std::make_shared<const MessageHandler>(std::move(handler));
}

// The process-wide message bus.
class Publisher {
public:
    static void install(const std::string& msgType, const MessageCallback& cb, bool useWeakReference = false);
    static void multiInstall(const std::vector<std::string>& msgTypes, const MessageCallback& cb,
                             bool useWeakReference = false);
    static void uninstall(const std::string& msgType, const MessageCallback& cb);
    // Delivers `msg` now, in subscription order, to the callbacks subscribed to
    // its name when the delivery starts and still subscribed when their turn
    // comes. An exception escaping one callback goes to the loop's error hook;
    // the others still receive the message.
    static void publish(const GameMessage& msg);

    static std::size_t subscriberCount(const std::string& msgType);
};

}  // namespace hovrel
