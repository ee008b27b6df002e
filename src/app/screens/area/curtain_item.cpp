/*
 * Builds the clip of one curtain and ties its three buttons to the device. The factory makes the
 * clip, sets its sort key, wires the buttons, draws relay and node, and only then starts
 * listening. Later record updates redraw the name or the button states through the two overrides.
 */
#include "app/screens/area/curtain_item.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/screen_routes.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <string>
#include <utility>
#include <vector>

namespace hovrel {

namespace {

struct CurtainButton {
    const char* instance;
    int value;
};

constexpr CurtainButton BUTTONS[] = {
    {"btnOpen", Device::DEVICE_VALUE_ON},
    {"btnPause", Device::DEVICE_VALUE_STOP},
    {"btnClose", Device::DEVICE_VALUE_OFF},
};

constexpr int NODE_OFFLINE = 1;

}  // namespace

CurtainItem::CurtainItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay)
    : RelayItem(std::move(clip), std::move(relay)) {}

// The relay is checked before anything reads its id. Listening comes last, because it needs an
// item already owned by a shared pointer, which the constructor cannot offer.
std::shared_ptr<CurtainItem> CurtainItem::make(std::shared_ptr<Relay> relay, const Node& node) {
    auto clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!clip || !relay) return nullptr;
    std::shared_ptr<CurtainItem> item(new CurtainItem(clip, std::move(relay)));
    clip->setProperty(ORDER, item->relay()->id());
    item->makeButtons();
    item->showAll(node);
    item->listen();
    return item;
}

// The callbacks copy the relay id and the button's value and hold neither item nor relay, so the
// buttons do not keep the item alive in a cycle through its own clip.
void CurtainItem::makeButtons() {
    const std::string relayId = relay()->id();
    for (const auto& button : BUTTONS) {
        StateButtonHelper::make(
            childClip(*clip(), button.instance), {"", ""},
            [relayId, value = button.value](const std::shared_ptr<rt::MovieClip>&, int) { Api::opDevice(relayId, value); },
            [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
                ScreenRoutes::open(&ScreenRoutes::logCurtain, {{"relayId", relayId}});
            },
            [relayId](const std::shared_ptr<rt::MovieClip>&, int) {
                ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", relayId}});
            });
    }
}

void CurtainItem::showRelay() {
    if (auto name = std::dynamic_pointer_cast<rt::TextField>(clip()->getChildByName("tfName")))
        name->setText(LanguageManager::singleton().translate(relay()->name()));
}

// All three buttons change together: 1 when the node is offline, otherwise 0.
void CurtainItem::showNode(const Node& node) {
    for (const auto& button : BUTTONS)
        StateButtonHelper::state(childClip(*clip(), button.instance), node.offline() ? NODE_OFFLINE : 0);
}

}  // namespace hovrel
