/*
 * Shows the switches named in the start parameters as one scrolling list, without tabs. Starting
 * stores the list, and each activation empties the page and loads every relay with its node again.
 * A new token per build outdates the loads of the one before, so late results do not mix with the
 * new items.
 */
#include "app/screens/area/group_device_manager_panel_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/area/control_screen_frame.h"
#include "app/screens/area/device_page.h"
#include "app/screens/area/relay_with_node.h"
#include "app/screens/area/switch_item.h"
#include "app/screens/panel_singleton.h"
#include "framework/task/latest_task.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

namespace {

constexpr int DEVICE_COLUMNS = 2;

}  // namespace

const std::shared_ptr<GroupDeviceManagerPanelHandler>& GroupDeviceManagerPanelHandler::singleton() {
    return panelSingleton<GroupDeviceManagerPanelHandler>();
}

GroupDeviceManagerPanelHandler::GroupDeviceManagerPanelHandler() { attachControlScreenExits(*this); }

GroupDeviceManagerPanelHandler::~GroupDeviceManagerPanelHandler() = default;

void GroupDeviceManagerPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    // The list is a child of the screen's own clip, so it is wrapped here instead of made; _page
    // stays null if it is not found.
    _page = DevicePage::onClip(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(DEVICE_LIST)), DEVICE_COLUMNS,
                               std::nullopt);
    showControlScreenFrame(*this, HELP_KEY);
}

PanelHandler& GroupDeviceManagerPanelHandler::start(const PanelParam& param) {
    // Copied into the member because the build runs later than this call. A missing or non-object
    // value gives an empty list rather than the one from the last start.
    const Json* slaves = param.get<Json>("slaves");
    _slaves = slaves && slaves->is_object() ? *slaves : Json::object();
    return PopupPanelHandler::start(param);
}

void GroupDeviceManagerPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    build();
}

void GroupDeviceManagerPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    if (_page) ScrollPanelHelper::fixHeight(_page->clip());
}

void GroupDeviceManagerPanelHandler::build() {
    // Taken before the page is emptied, so no earlier load can add to it afterwards.
    const LatestToken token = LatestTask::acquire(TaskKey(this));
    if (!_page) return;
    _page->clear();
    const auto& gateway = HelperManager::gateway();
    const std::string gatewayId = gateway ? gateway->id() : "";
    // Loads hold the page weakly and drop their result if it is gone.
    std::weak_ptr<DevicePage> weakPage = _page;
    for (const auto& member : _slaves.items()) {
        // Only the keys matter, as relay ids. The last argument is a filter that keeps relays
        // whose gateway address equals the id read once above.
        loadRelayWithNode(
            member.key(), token,
            [weakPage](const std::shared_ptr<Relay>& relay, const std::shared_ptr<Node>& node) {
                if (auto page = weakPage.lock()) page->add(SwitchItem::make(relay, *node));
            },
            [gatewayId](const Relay& relay) { return relay.gatewayMacAddr() == gatewayId; });
    }
}

}  // namespace hovrel
