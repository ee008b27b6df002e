/*
 * Builds a switch's button and maps its relay and node onto the button's states. The caption and
 * the IR mark come from the relay and the stored node definition, while the look needs the node's
 * offline flag together with the relay's value. RelayItem decides when to redraw and calls
 * showRelay() and showNode() for it.
 */
#include "app/screens/area/switch_item.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/area/switch_look.h"
#include "app/screens/screen_routes.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"

#include <string>
#include <utility>
#include <vector>

namespace hovrel {

namespace {

// Must match the number of SwitchLook values, since showNode() uses the look, 0 to 2, directly as
// the button's state.
constexpr int LOOKS = 3;

// The name does not depend on the look, so a relay called "Lamp" gives {"Lamp", "Lamp", "Lamp"}.
std::vector<std::string> captionsOf(const Relay& relay) {
    return std::vector<std::string>(LOOKS, LanguageManager::singleton().translate(relay.name()));
}

}  // namespace

SwitchItem::SwitchItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay, int definition)
    : RelayItem(std::move(clip), std::move(relay)), _definition(definition) {}

std::shared_ptr<SwitchItem> SwitchItem::make(std::shared_ptr<Relay> relay, const Node& node) {
    const char* className = node.definition() == Node::NODE_DEFINE_SOCKET ? SOCKET_CLASS : RELAY_CLASS;
    auto clip = AssetHelper::makeMovieClipInternel(className)->clip();
    if (!clip || !relay) return nullptr;
    std::shared_ptr<SwitchItem> item(new SwitchItem(clip, std::move(relay), node.definition()));
    // The relay id is a text, so a list of these items has to sort on text, not on numbers.
    clip->setProperty(ORDER, item->relay()->id());
    item->makeButton();
    // showAll() below selects a state of this mark, so its states are made first.
    StateHelper::make(childClip(*clip, "irIcon"), {"", ""});
    item->showAll(node);
    item->listen();
    return item;
}

void SwitchItem::makeButton() {
    const std::string relayId = relay()->id();
    StateButtonHelper::make(
        clip(), captionsOf(*relay()),
        [relayId](const std::shared_ptr<rt::MovieClip>&, int state) { Api::opDevice(relayId, switchTapValue(state)); },
        [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
            ScreenRoutes::open(&ScreenRoutes::logRelay, {{"relayId", relayId}});
        },
        [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
            ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", relayId}});
        });
}

void SwitchItem::showRelay() {
    StateButtonHelper::setCaption(clip(), captionsOf(*relay()));
    // Uses the definition stored at creation, so the mark can be drawn without waiting for the
    // node to load.
    StateHelper::state(childClip(*clip(), "irIcon"), _definition == Node::NODE_DEFINE_IRSWITCH ? 1 : 0);
}

// Reads the value from the kept relay, so a change of the relay alone also reaches the look
// through this method, once RelayItem has loaded the node.
void SwitchItem::showNode(const Node& node) { StateButtonHelper::state(clip(), switchLook(node.offline(), relay()->value())); }

}  // namespace hovrel
