/*
 * Binds the common monitor row to the current gateway, whose alarm id decides the state and whose
 * updates redraw it.
 */
#include "app/screens/monitor/monitor_all_item_handler.h"

#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

MonitorAllItemHandler::MonitorAllItemHandler() {
    button().setCaption(LanguageManager::singleton().translate("info_monitor_all"));
}

// Without a current gateway the row shows disarmed.
void MonitorAllItemHandler::showState() {
    const auto& gateway = HelperManager::gateway();
    button().setState(gateway && !gateway->alarmId().empty() ? ARMED : DISARMED);
}

// Matches any gateway record without comparing ids; showState reads the current gateway itself, so
// another one's update just redraws the same state.
bool MonitorAllItemHandler::follows(const AccessorObject& record) const {
    return record.accessorType() == AccessorWrapper::ACCESSOR_TYPE_GATEWAY;
}

void MonitorAllItemHandler::send(bool enable) { Api::alarmAll(enable); }

}  // namespace hovrel
