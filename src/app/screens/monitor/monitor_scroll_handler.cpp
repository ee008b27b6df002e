/*
 * Fills the list with guarded rows. Each rebuild takes a fresh token first and hands it to the
 * group rows it loads, which ties those loads to this rebuild.
 */
#include "app/screens/monitor/monitor_scroll_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/monitor/monitor_all_item_handler.h"
#include "app/screens/monitor/monitor_mobile_group_item_handler.h"
#include "framework/task/latest_task.h"

namespace hovrel {

MonitorScrollHandler::MonitorScrollHandler(ButtonItemHandler::Guard open) : ScrollHandler(INSTANCE), _open(std::move(open)) {
    fixHeight();
}

void MonitorScrollHandler::rebuild() {
    const LatestToken token = LatestTask::acquire("MonitorScrollHandler.rows");
    clear();
    auto whole = std::make_shared<MonitorAllItemHandler>();
    whole->setGuard(_open);
    whole->attach(*this);
    const auto& gateway = HelperManager::gateway();
    // Without a gateway the whole-home row stays as the only one, because it was attached before
    // this check.
    if (!gateway) return;
    for (const auto& id : gateway->groups()) {
        auto row = std::make_shared<MonitorMobileGroupItemHandler>(id);
        row->setGuard(_open);
        row->attach(*this);
        row->load(token);
    }
}

}  // namespace hovrel
