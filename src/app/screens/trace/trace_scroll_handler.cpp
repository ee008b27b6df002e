/*
 * Supplies the day-grouped list with its data: the container record to read, the stay ids in it,
 * the node and time of each stay, and the row that shows it. The two tab methods set _locked
 * around a build, and buildsNow reports that flag to the base class.
 */
#include "app/screens/trace/trace_scroll_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/objects/ir_stand_over.h"
#include "app/objects/ir_stand_overs.h"
#include "app/screens/trace/trace_item_handler.h"

namespace hovrel {

TraceScrollHandler::TraceScrollHandler(std::string instance) : DayGroupedScrollHandler(std::move(instance), TASK_KEY) {}

void TraceScrollHandler::current() {
    _locked = false;
    build();
}

// The lock is opened for one build and closed afterwards. A second tap on the history tab
// therefore refreshes the held list once more.
void TraceScrollHandler::history() {
    _locked = false;
    build();
    _locked = true;
}

// A gateway with id "g1" gives "g1_ir_standovers"; without a gateway there is no container to
// name.
std::string TraceScrollHandler::containerId() const {
    const auto& gateway = HelperManager::gateway();
    return gateway ? gateway->id() + "_ir_standovers" : "";
}

std::vector<std::string> TraceScrollHandler::entryIds(const AccessorObject& container) const {
    const auto* stays = dynamic_cast<const IRStandOvers*>(&container);
    return stays ? stays->list() : std::vector<std::string>{};
}

std::optional<DayGroupedScrollHandler::Entry> TraceScrollHandler::entryOf(const AccessorObject& record) const {
    const auto* stay = dynamic_cast<const IRStandOver*>(&record);
    // A record of another class yields no entry.
    if (!stay) return std::nullopt;
    return Entry{stay->nodeId(), stay->time()};
}

std::shared_ptr<ScrollItemHandler> TraceScrollHandler::makeEntryRow(const AccessorObject& record, const Node& node,
                                                                    std::int64_t wallSeconds) const {
    const auto* stay = dynamic_cast<const IRStandOver*>(&record);
    return stay ? std::make_shared<TraceItemHandler>(*stay, node, wallSeconds) : nullptr;
}

// Tests only the record type, so an update of another gateway's stays counts as well.
bool TraceScrollHandler::rebuildsOn(const AccessorObject& updated) const {
    return updated.accessorType() == AccessorWrapper::ACCESSOR_TYPE_IRSTANDOVERS;
}

}  // namespace hovrel
