/*
 * Chains two record loads, since the node's address is known only once the relay is there. Both
 * callbacks are wrapped with the same token, so the second load stays bound to the request that
 * began the first.
 */
#include "app/screens/area/relay_with_node.h"

#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "framework/ao/accessor_factory.h"

#include <utility>

namespace hovrel {

void loadRelayWithNode(const std::string& relayId, const LatestToken& token,
                       std::function<void(const std::shared_ptr<Relay>& relay, const std::shared_ptr<Node>& node)> found,
                       std::function<bool(const Relay& relay)> accept) {
    AccessorFactory::singleton().loadAs<Relay>(
        relayId, LatestTask::make(token, [token, found = std::move(found), accept = std::move(accept)](const std::shared_ptr<Relay>& relay) {
            if (!relay || (accept && !accept(*relay))) return;
            AccessorFactory::singleton().loadAs<Node>(relay->nodeMacAddr(),
                                                      LatestTask::make(token, [found, relay](const std::shared_ptr<Node>& node) {
                                                          // The captured `relay` keeps that record alive until
                                                          // its node arrives, so both are handed over
                                                          // together.
                                                          if (node) found(relay, node);
                                                      }));
        }));
}

}  // namespace hovrel
