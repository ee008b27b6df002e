/*
 * Runs the device menu on a stored relay id. Its buttons are components attached at construction,
 * not drawn buttons made on loading. Each activation decides anew whether the IR setting button
 * shows, which takes two loads in a row: the relay, then the node it belongs to. A shared token
 * keeps the answers of an earlier activation from touching the button.
 */
#include "app/screens/menus/setting_menu_relay_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/language_manager.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/captioned_button.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/screen_routes.h"
#include "framework/task/latest_task.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {
namespace {

// Names the one task slot that all runs of showIrSettingFor compete for; acquiring it again
// outdates the token before.
constexpr const char* IR_BUTTON_TOKEN = "SettingMenuRelayPanelHandler.btnIrDetectedSetting";

}  // namespace

const std::shared_ptr<SettingMenuRelayPanelHandler>& SettingMenuRelayPanelHandler::singleton() {
    return panelSingleton<SettingMenuRelayPanelHandler>();
}

SettingMenuRelayPanelHandler::SettingMenuRelayPanelHandler() {
    attachCaptionedButton(*this, "btnRename", "button_caption_rename", [this] { rename(); });
    // The handler reads _relayId at the tap, so one attached button serves whichever relay the
    // menu was last started for.
    attachCaptionedButton(*this, "btnSchedule", "button_caption_schedule",
                          [this] { ScreenRoutes::open(&ScreenRoutes::scheduleRelay, {{"relayId", _relayId}}); });
    // Kept in a field, unlike the other buttons, because its visibility changes with each relay.
    _irSetting = std::make_shared<ButtonHandler>("btnIrDetectedSetting");
    _irSetting->setCaption(LanguageManager::singleton().translate("button_caption_ir_detected_setting"))
        .setClickHandler([this](int) { ScreenRoutes::open(&ScreenRoutes::irDetectedSetting, {{"relayId", _relayId}}); })
        .attach(*this);
    std::make_shared<ButtonHelpHandler>("help_setting_menu_relay")->attach(*this);
}

SettingMenuRelayPanelHandler::~SettingMenuRelayPanelHandler() = default;

void SettingMenuRelayPanelHandler::onLoaded(const IAssetLoader* loader) {
    SettingMenuPanelHandler::onLoaded(loader);
    showTitle("panel_title_setting_menu_relay");
}

// The id must be set before the base class opens the panel, since onActive reads it.
PanelHandler& SettingMenuRelayPanelHandler::start(const PanelParam& param) {
    _relayId = param.text("relayId").value_or("");
    return SettingMenuPanelHandler::start(param);
}

// Done on activation rather than on loading, because the reused panel can be opened for another
// relay without being built again.
void SettingMenuRelayPanelHandler::onActive() {
    SettingMenuPanelHandler::onActive();
    showIrSettingFor(_relayId);
}

void SettingMenuRelayPanelHandler::showIrSettingFor(const std::string& relayId) {
    const LatestToken token = LatestTask::acquire(IR_BUTTON_TOKEN);
    // Hidden before the loads start, so a button shown for the previous relay does not linger
    // while the answers are pending or when they fail.
    _irSetting->setVisible(false);
    std::weak_ptr<ButtonHandler> button = _irSetting;
    // The same token guards both loads. If the menu opens for relay A and then for B, A's answer
    // is dropped whether it was waiting for the relay or already for the node.
    AccessorFactory::singleton().loadAs<Relay>(relayId, LatestTask::make(token, [token, button](const std::shared_ptr<Relay>& relay) {
        if (!relay) return;
        AccessorFactory::singleton().loadAs<Node>(relay->nodeMacAddr(), LatestTask::make(token, [button](const std::shared_ptr<Node>& node) {
            auto shown = button.lock();
            // The button appears only for an IR switch; a missing node or any other definition
            // leaves it hidden.
            if (shown && node && node->definition() == Node::NODE_DEFINE_IRSWITCH) shown->setVisible(true);
        }));
    }));
}

// The stored name may be a language key, so it is translated before it is offered as the default.
void SettingMenuRelayPanelHandler::rename() const {
    withRecord<Relay>(_relayId, [](const std::shared_ptr<Relay>& relay) {
        renameThroughDialog(relay->id(), "panel_title_rename_device", LanguageManager::singleton().translate(relay->name()),
                            "confirm_rename_device_success");
    });
}

}  // namespace hovrel
