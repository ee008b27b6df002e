/*
 * Fills a switch picture from loaded objects: first the relay names, then the names of the relays
 * they are associated with. These loads carry the caller's token through LatestTask, so answers
 * for a replaced drawing are dropped. The callbacks hold copies of the SwitchPicture, which share
 * its clips.
 */
#include "app/screens/keys/switch_relays_drawing.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/keys/switch_picture.h"
#include "framework/ao/accessor_factory.h"
#include "runtime/display/movie_clip.h"

#include <vector>

namespace hovrel {
namespace {

// An empty text and "unknown" both stand for no association, so no load is tried for them.
bool namesARelay(const std::string& associateDevice) { return !associateDevice.empty() && associateDevice != "unknown"; }

}  // namespace

void drawSwitchRelays(const SwitchPicture& picture, const Node& node, const LatestToken& token) {
    const std::vector<std::string> deviceIds(node.devices().begin(), node.devices().end());
    AccessorFactory::singleton().multiload(deviceIds, LatestTask::make(token, [picture, token](const std::vector<AccessorObjectPtr>& devices) {
        int n = 0;
        for (const auto& device : devices) {
            auto relay = std::dynamic_pointer_cast<Relay>(device);
            // The count goes up for relays alone: a group key followed by two relays gives them n
            // = 1 and 2. Relays past the fourth are counted but not drawn.
            if (!relay || ++n > SwitchPicture::MAX_RELAYS) continue;
            picture.nameRelay(n, LanguageManager::singleton().translate(relay->name()));
            if (!namesARelay(relay->associateDevice())) continue;
            // Comes after nameRelay, which empties the association text of these same keys.
            for (int relays = n; relays <= SwitchPicture::MAX_RELAYS; ++relays)
                showAssociateOf(picture.relayKey(relays, n - 1), relay->associateDevice(), token);
        }
    }));
}

void showAssociateOf(const std::shared_ptr<rt::MovieClip>& relayKey, const std::string& relayId, const LatestToken& token) {
    // Held weakly so that a pending load does not keep the clip of a discarded picture alive.
    std::weak_ptr<rt::MovieClip> weak = relayKey;
    AccessorFactory::singleton().loadAs<Relay>(relayId, LatestTask::make(token, [weak](const std::shared_ptr<Relay>& relay) {
        auto key = weak.lock();
        if (key && relay) SwitchPicture::showAssociate(key, LanguageManager::singleton().translate(relay->name()));
    }));
}

void sendNextIrLength(const SwitchPicture& picture, const std::string& nodeId, int state) {
    const int length = (state + 1) % SwitchPicture::IR_LENGTHS;
    picture.showIrLength(true, length);
    Api::setIrLength(nodeId, length, [picture, length](const rt::Json&) { picture.showIrLength(true, length); });
}

}  // namespace hovrel
