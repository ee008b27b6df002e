/*
 * Runs the monitoring screen from opening to closing. Activation sets `_open`, rebuilds the list
 * and subscribes to record updates; deactivation unsubscribes. The rows and the confirm button act
 * on `_open`, while the update callback tests `isActived()`. Subscribing needs
 * `shared_from_this()`, so it happens on activation and not in the constructor.
 */
#include "app/screens/monitor/monitor_setting_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/dialogs/auto_ir_length_flow.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/monitor/monitor_scroll_handler.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_object.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"

namespace hovrel {

namespace {

void attachText(IPanelHandler& owner, const char* instance, const char* key) {
    std::make_shared<TextHandler>(instance)->setText(LanguageManager::singleton().translate(key)).attach(owner);
}

}  // namespace

const std::shared_ptr<MonitorSettingPanelHandler>& MonitorSettingPanelHandler::singleton() {
    return panelSingleton<MonitorSettingPanelHandler>();
}

MonitorSettingPanelHandler::MonitorSettingPanelHandler() {
    const auto& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    attachText(*this, "tfTitle", "panel_title_monitor_setting");
    attachText(*this, "tfColumnName", "info_monitor_setting_column_name");
    attachText(*this, "tfColumnCheck", "info_monitor_setting_column_check");
    std::make_shared<ButtonHelpHandler>("help_monitor_setting")->attach(*this);
    attachReturnButton(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate("button_caption_auto_ir_length_2"))
        .setClickHandler([this](int) {
            if (_open) AutoIrLengthFlow::run(AutoIrLengthFlow::MONITOR_SECONDS);
        })
        .attach(*this);
    // The guard reads `_open` at each call, so rows see the current value and not the one at
    // construction.
    _list = std::make_shared<MonitorScrollHandler>([this] { return _open; });
    _list->attach(*this);
}

// Safe to call while being destroyed: the `false` path returns before `shared_from_this()`, which
// would throw here.
MonitorSettingPanelHandler::~MonitorSettingPanelHandler() { listenForGateways(false); }

void MonitorSettingPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    _open = true;
    _list->rebuild();
    listenForGateways(true);
}

void MonitorSettingPanelHandler::close() {
    // Cleared before the base class closes, so the guard already refuses while the closing is
    // still under way.
    _open = false;
    PopupPanelHandler::close();
}

void MonitorSettingPanelHandler::onDeactive() {
    listenForGateways(false);
    PopupPanelHandler::onDeactive();
}

void MonitorSettingPanelHandler::listenForGateways(bool on) {
    if (!on) {
        if (_onGatewayUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onGatewayUpdate);
        _onGatewayUpdate.reset();
        return;
    }
    // A callback already held means the subscription exists; a second activation must not install
    // another, since only the last one stored could be uninstalled.
    if (_onGatewayUpdate) return;
    const std::weak_ptr<MonitorSettingPanelHandler> weak =
        std::static_pointer_cast<MonitorSettingPanelHandler>(shared_from_this());
    // The weak pointer keeps the subscription from owning the panel. Updates of other record types
    // are ignored.
    _onGatewayUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (self && self->isActived() && record && *record &&
            (*record)->accessorType() == AccessorWrapper::ACCESSOR_TYPE_GATEWAY)
            self->_list->rebuild();
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onGatewayUpdate);
}

}  // namespace hovrel
