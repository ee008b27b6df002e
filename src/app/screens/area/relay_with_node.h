#pragma once

#include "framework/task/latest_task.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class Node;
class Relay;

// Loads the relay `relayId` and then its node (by the relay's nodeMacAddr),
// both tied to `token`, and hands both to `found`; a relay or node that
// cannot be had, or a relay that `accept` (when given) refuses before its
// node is loaded, hands nothing.
void loadRelayWithNode(const std::string& relayId, const LatestToken& token,
                       std::function<void(const std::shared_ptr<Relay>& relay, const std::shared_ptr<Node>& node)> found,
                       std::function<bool(const Relay& relay)> accept = nullptr);

}  // namespace hovrel
