/*
 * Feeds the operation log from the current gateway's records: the gateway gives the index id, its
 * Logs record the entry ids, and each SystemLog a row. The base class calls these three hooks in
 * that order and holds the loading and list state, so this class adds no fields of its own.
 */
#include "app/screens/logs/system_log_panel_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/logs.h"
#include "app/objects/system_log.h"
#include "app/screens/logs/system_log_item.h"
#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<SystemLogPanelHandler>& SystemLogPanelHandler::singleton() {
    return panelSingleton<SystemLogPanelHandler>();
}

SystemLogPanelHandler::SystemLogPanelHandler()
    : RecordListPanelHandler("SystemLogPanelHandler.logList", {{"tfTitle", "panel_title_log_operate"},
                                                              {"tfColumnDate", "column_date"},
                                                              {"tfColumnObject", "column_info"},
                                                              {"tfColumnSource", "column_source"}}) {}

std::string SystemLogPanelHandler::indexId() const {
    const auto& gateway = HelperManager::gateway();
    // The gateway is asked at each build, so a change counts from the next opening on. An id of
    // "g1" gives "g1_logs"; with no gateway the id is empty.
    return gateway ? gateway->id() + "_logs" : "";
}

std::vector<std::string> SystemLogPanelHandler::entryIds(const AccessorObject& index) const {
    const auto* logs = dynamic_cast<const Logs*>(&index);
    return logs ? logs->logs() : std::vector<std::string>{};
}

std::shared_ptr<rt::MovieClip> SystemLogPanelHandler::makeRow(const AccessorObject& entry) const {
    const auto* log = dynamic_cast<const SystemLog*>(&entry);
    // A record of another kind gives nullptr, for which the base class adds no row.
    return log ? SystemLogItem::make(*log) : nullptr;
}

}  // namespace hovrel
