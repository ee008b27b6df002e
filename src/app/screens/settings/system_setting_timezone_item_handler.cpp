/*
 * Connects a menu row, the zone selector panel and the API. A tap starts the shared selector with
 * a callback, the callback passes the picked zone to send, and the answer sets the caption. Both
 * callbacks hold the row weakly and test isOpen, so a row destroyed or closed in the meantime is
 * left alone.
 */
#include "app/screens/settings/system_setting_timezone_item_handler.h"

#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/settings/timezone_selector_panel_handler.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

SystemSettingTimezoneItemHandler::SystemSettingTimezoneItemHandler(std::int64_t order)
    : MenuButtonItemHandler(order, CLASS_NAME) {}

void SystemSettingTimezoneItemHandler::showGatewayZone() {
    // Without a gateway the caption keeps the text it had.
    if (const auto& gateway = HelperManager::gateway()) button().setCaption(gateway->timezoneName());
}

void SystemSettingTimezoneItemHandler::onActive() {
    MenuButtonItemHandler::onActive();
    showGatewayZone();
}

void SystemSettingTimezoneItemHandler::tapped(int) {
    const std::weak_ptr<SystemSettingTimezoneItemHandler> weak =
        std::static_pointer_cast<SystemSettingTimezoneItemHandler>(shared_from_this());
    const TimezoneSelectorPanelHandler::Callback chosen = [weak](const std::string& name, int offset) {
        if (auto self = weak.lock(); self && self->isOpen()) self->send(name, offset);
    };
    TimezoneSelectorPanelHandler::singleton()->start({{"cbConfirm", chosen}});
}

void SystemSettingTimezoneItemHandler::send(const std::string& name, int offset) {
    const std::weak_ptr<SystemSettingTimezoneItemHandler> weak =
        std::static_pointer_cast<SystemSettingTimezoneItemHandler>(shared_from_this());
    // The name is copied into the lambda, because the reference may no longer be valid when the
    // answer arrives.
    Api::timezone(name, offset, [weak, name](const Api::Json&) {
        if (auto self = weak.lock(); self && self->isOpen())
            self->button().setCaption(LanguageManager::singleton().translate(name));
    });
}

}  // namespace hovrel
