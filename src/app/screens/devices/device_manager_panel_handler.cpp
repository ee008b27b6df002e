/*
 * Adds server key events and two buttons to the shared device list. onLoaded subscribes to server
 * events; while the panel is active they go to onServerEvent, which takes the id out with
 * pressedId, marks the matching row and opens its rename dialog. Building the rows and following
 * node updates stay with the base class.
 */
#include "app/screens/devices/device_manager_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/screens/devices/device_row_rules.h"
#include "app/screens/devices/offline_manager_panel_handler.h"
#include "app/screens/panel_singleton.h"
#include "app/objects/device.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/json/json.h"

namespace hovrel {

namespace {

// The id that a key event names: "deviceId" of "device_press", "irId" of
// "ir_press"; none for other events.
std::optional<std::string> pressedId(const rt::Json& event) {
    if (!event.is_object()) return std::nullopt;
    const auto type = event.find("type");
    if (type == event.end() || !type->is_string()) return std::nullopt;
    const char* key = *type == "device_press" ? "deviceId" : *type == "ir_press" ? "irId" : nullptr;
    if (key == nullptr) return std::nullopt;
    const auto id = event.find(key);
    // A press without a usable id gives an empty string and not none, so the caller still
    // recomputes the looks.
    return id != event.end() && id->is_string() ? std::optional<std::string>(id->get<std::string>()) : std::string();
}

}  // namespace

const std::shared_ptr<DeviceManagerPanelHandler>& DeviceManagerPanelHandler::singleton() {
    return panelSingleton<DeviceManagerPanelHandler>();
}

// The braces fill Kind by position: online nodes, IR controllers taken, then associated name,
// colour and switching all on, and a picked row kept picked when tapped.
DeviceManagerPanelHandler::DeviceManagerPanelHandler()
    : DeviceListPanelHandler({false, true, {true, true, true}, true, "panel_title_device_manager"}) {
    std::make_shared<ButtonHelpHandler>("help_device_manger")->attach(*this);
    std::make_shared<ButtonHandler>("btnOffline")
        ->setCaption(LanguageManager::singleton().translate("button_caption_offline"))
        .setClickHandler([this](int) {
            if (isActived()) OfflineManagerPanelHandler::singleton()->start();
        })
        .attach(*this);
}

DeviceManagerPanelHandler::~DeviceManagerPanelHandler() {
    if (_onServerEvent) Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

void DeviceManagerPanelHandler::onLoaded(const IAssetLoader* loader) {
    DeviceListPanelHandler::onLoaded(loader);
    const std::weak_ptr<DeviceManagerPanelHandler> weak =
        std::static_pointer_cast<DeviceManagerPanelHandler>(shared_from_this());
    _onServerEvent = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock(); self && self->isActived()) self->onServerEvent(message);
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

void DeviceManagerPanelHandler::onServerEvent(const GameMessage& message) {
    const auto* event = message.ctxAs<rt::Json>();
    if (!event) return;
    const auto id = pressedId(*event);
    if (!id) return;
    std::vector<bool> matched;
    std::shared_ptr<DeviceManagerItem> picked;
    for (const auto& item : items()) {
        // matched runs parallel to items(), since looksAfterKey pairs the flags with the looks by
        // index.
        matched.push_back(item->device()->id() == *id);
        if (matched.back()) picked = item;
    }
    // This runs even when no row matched, which returns rows picked by an earlier key to normal.
    applyLooks(looksAfterKey(looks(), matched));
    if (picked) openRename(*picked);
}

}  // namespace hovrel
