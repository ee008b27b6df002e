/*
 * Keeps one process-wide map from message name to an ordered list of shared callbacks. Installing
 * and uninstalling edit a name's list, and publishing calls its callbacks synchronously, before it
 * returns. The map is emptied by a callback registered for process state resets when it is first
 * used.
 */
#include "framework/subscribe/publisher.h"

#include "framework/misc/guarded_call.h"
#include "framework/misc/process_state.h"

#include <algorithm>
#include <map>

namespace hovrel {
namespace {
using Table = std::map<std::string, std::vector<MessageCallback>, std::less<>>;

Table& table() {
    static Table instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance.clear(); });
        return true;
    }();
    (void)registered;
    return instance;
}

bool isSubscribed(const std::vector<MessageCallback>& list, const MessageCallback& cb) {
    return std::find(list.begin(), list.end(), cb) != list.end();
}
}  // namespace

void Publisher::install(const std::string& msgType, const MessageCallback& cb, bool /*useWeakReference*/) {
    if (!cb) return;
    auto& list = table()[msgType];
    if (!isSubscribed(list, cb)) list.push_back(cb);
}

void Publisher::multiInstall(const std::vector<std::string>& msgTypes, const MessageCallback& cb,
                             bool useWeakReference) {
    if (!cb) return;
    for (const auto& type : msgTypes) install(type, cb, useWeakReference);
}

void Publisher::uninstall(const std::string& msgType, const MessageCallback& cb) {
    if (!cb) return;
    auto found = table().find(msgType);
    if (found == table().end()) return;
    std::erase(found->second, cb);
    // Drops the name with its last callback, so a publisher must not keep an iterator across a
    // callback.
    if (found->second.empty()) table().erase(found);
}

void Publisher::publish(const GameMessage& msg) {
    auto found = table().find(msg.name());
    if (found == table().end()) return;
    // Callbacks may install or uninstall while they run, which can reallocate or erase the list,
    // so the loop walks a copy.
    const std::vector<MessageCallback> snapshot = found->second;
    for (const auto& cb : snapshot) {
        auto current = table().find(msg.name());
        // If A and B are subscribed and A uninstalls B, B is still in the copy but is skipped
        // here.
        if (current == table().end() || !isSubscribed(current->second, cb)) continue;
        guardedCall([&] { (*cb)(msg); });
    }
}

std::size_t Publisher::subscriberCount(const std::string& msgType) {
    auto found = table().find(msgType);
    return found == table().end() ? 0 : found->second.size();
}

}  // namespace hovrel
