/*
 * Turns a key press reported by the server into the setting screen that fits the key.
 * onServerEvent takes the device id out of the message, route loads the device and then the node
 * it belongs to, and openKeyScreen starts the screen that keyScreenFor picks from the two. Both
 * loads answer through callbacks, so each stage holds this panel weakly and checks again that it
 * is still active. onLoaded installs the listener that feeds this path, and the destructor takes
 * it off.
 */
#include "app/screens/keys/node_setting_panel_handler.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/device.h"
#include "app/objects/node.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/keys/key_press_route.h"
#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/json/json.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

std::string translate(const std::string& key) { return LanguageManager::singleton().translate(key); }

// The started screen learns its device from the single parameter "deviceId".
void openKeyScreen(KeyScreen screen, const std::string& deviceId) {
    const PanelParam param{{"deviceId", deviceId}};
    const auto& group = NodeGroupSettingPanelHandler::singleton();
    const auto& associate = NodeAssociateSettingPanelHandler::singleton();
    const auto& virtualAssociate = NodeVSAssociateSettingPanelHandler::singleton();
    switch (screen) {
    case KeyScreen::GroupSetting:
        group->start(param);
        associate->close();
        virtualAssociate->close();
        break;
    case KeyScreen::Associate:
        associate->start(param);
        group->close();
        virtualAssociate->close();
        break;
    case KeyScreen::VirtualAssociate:
        virtualAssociate->start(param);
        group->close();
        associate->close();
        break;
    // A key that has no screen leaves whichever screen is open as it was.
    case KeyScreen::None:
        break;
    }
}

}  // namespace

const std::shared_ptr<NodeSettingPanelHandler>& NodeSettingPanelHandler::singleton() {
    return panelSingleton<NodeSettingPanelHandler>();
}

NodeSettingPanelHandler::NodeSettingPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(translate("button_caption_return"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

NodeSettingPanelHandler::~NodeSettingPanelHandler() {
    // _onServerEvent is set in onLoaded, so a panel destroyed before its first load has nothing to
    // uninstall.
    if (_onServerEvent) Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

void NodeSettingPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const std::pair<const char*, const char*> texts[] = {{"tfTitle", "panel_title_node_setting"},
                                                        {"tfInfo", "info_node_setting_press_local"}};
    // A text field that the asset lacks, or an instance of another type, is passed over.
    for (const auto& [instance, key] : texts)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(instance))) field->setText(translate(key));
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnHelp")), translate("button_caption_help"),
                       [](const std::shared_ptr<rt::MovieClip>&) { HelpPanelHandler::singleton()->start({{"info", std::string(HELP_KEY)}}); });
    // The panel owns _onServerEvent, so a callback that owned the panel in turn would form a cycle
    // and the destructor would not run.
    std::weak_ptr<NodeSettingPanelHandler> weak = std::static_pointer_cast<NodeSettingPanelHandler>(shared_from_this());
    // Kept in a member because the destructor must hand this same callback to uninstall.
    _onServerEvent = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onServerEvent(message);
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

void NodeSettingPanelHandler::onServerEvent(const GameMessage& message) {
    if (!isActived()) return;
    const auto* event = message.ctxAs<rt::Json>();
    // The order counts: the message may carry no JSON, and value() is meant for objects, so both
    // are tested before the type is read.
    if (!event || !event->is_object() || event->value("type", "") != "device_press") return;
    auto deviceId = event->find("deviceId");
    if (deviceId != event->end() && deviceId->is_string()) route(deviceId->get<std::string>());
}

void NodeSettingPanelHandler::route(const std::string& deviceId) {
    std::weak_ptr<NodeSettingPanelHandler> weak = std::static_pointer_cast<NodeSettingPanelHandler>(shared_from_this());
    // The loads run one after the other because the node's address is known only from the loaded
    // device. The device is captured by the second callback, which still needs its type and id.
    AccessorFactory::singleton().loadAs<Device>(deviceId, [weak](const std::shared_ptr<Device>& device) {
        auto self = weak.lock();
        // The panel may have been closed or destroyed while the load was under way; a late answer
        // must not open a screen then.
        if (!self || !device || !self->isActived()) return;
        AccessorFactory::singleton().loadAs<Node>(device->nodeMacAddr(), [weak, device](const std::shared_ptr<Node>& node) {
            auto self = weak.lock();
            if (!self || !node || !self->isActived()) return;
            openKeyScreen(keyScreenFor(node->definition(), device->accessorType()), device->id());
        });
    });
}

}  // namespace hovrel
