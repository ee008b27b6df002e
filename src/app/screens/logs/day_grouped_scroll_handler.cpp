/*
 * Fills a list by three nested loads: container, entries, then each entry's node. One shared Build
 * travels through the callbacks, carrying the token that ties them together and the set of days
 * that already have a header. Activation and matching record updates start a build, subject to the
 * subclass's buildsNow; a direct call to build skips that test.
 */
#include "app/screens/logs/day_grouped_scroll_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/node.h"
#include "app/screens/logs/day_grouped_order.h"
#include "app/screens/logs/day_header_item_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ao/accessor_object.h"
#include "framework/task/latest_task.h"
#include "framework/ui/scroll/scroll_item_handler.h"

#include <set>

namespace hovrel {

// One build: its token and the days that have their header already.
struct DayGroupedScrollHandler::Build {
    LatestToken token;
    std::set<std::int64_t> days;
};

DayGroupedScrollHandler::DayGroupedScrollHandler(std::string instance, TaskKey taskKey)
    : ScrollHandler(std::move(instance)), _taskKey(std::move(taskKey)) {}

DayGroupedScrollHandler::~DayGroupedScrollHandler() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void DayGroupedScrollHandler::onActive() {
    ScrollHandler::onActive();
    // Created at the first activation and not in the constructor, because shared_from_this needs
    // an owning shared_ptr to exist already.
    if (!_onUpdate) {
        auto weak = weakSelf();
        _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
            if (auto self = weak.lock()) self->onUpdate(message);
        });
    }
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    if (buildsNow()) build();
}

void DayGroupedScrollHandler::onDeactive() {
    Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    ScrollHandler::onDeactive();
}

void DayGroupedScrollHandler::onUpdate(const GameMessage& message) {
    const auto* record = message.ctxAs<AccessorObjectPtr>();
    // The cheap tests come first, and the null checks must precede rebuildsOn, which receives the
    // record by reference.
    if (record && *record && isActived() && buildsNow() && rebuildsOn(**record)) build();
}

void DayGroupedScrollHandler::build() {
    // The token is taken before the list is emptied, so callbacks of the previous build are
    // outdated before new rows can arrive.
    auto current = std::make_shared<Build>(Build{LatestTask::acquire(_taskKey), {}});
    clear();
    auto weak = weakSelf();
    AccessorFactory::singleton().load(
        containerId(), LatestTask::make(current->token, [weak, current](const AccessorObjectPtr& container) {
            auto self = weak.lock();
            // An erased container leaves the list empty, as clear has already run.
            if (!self || !container || container->isErased()) return;
            for (const auto& id : self->entryIds(*container)) {
                AccessorFactory::singleton().load(id, LatestTask::make(current->token, [weak, current](const AccessorObjectPtr& record) {
                    if (auto list = weak.lock(); list && record) list->addEntry(current, record);
                }));
            }
        }));
}

void DayGroupedScrollHandler::addEntry(const std::shared_ptr<Build>& build, const AccessorObjectPtr& record) {
    const auto entry = entryOf(*record);
    if (!entry) return;
    const std::int64_t wall = HelperManager::gatewayClock(entry->time);
    // insert reports true just for a day not seen in this build. With entries at 86400 and 90000,
    // both on day 1, the first adds the header and the second does not. This happens before the
    // node load, so the header is added ahead of its entries.
    if (build->days.insert(DayGroupedOrder::dayOf(wall)).second) addRow(std::make_shared<DayHeaderItemHandler>(wall));
    auto weak = weakSelf();
    AccessorFactory::singleton().loadAs<Node>(
        entry->nodeId, LatestTask::make(build->token, [weak, record, wall](const std::shared_ptr<Node>& node) {
            auto self = weak.lock();
            // An entry whose node is not found gets no row, though its day's header stays.
            if (self && node) self->addRow(self->makeEntryRow(*record, *node, wall));
        }));
}

void DayGroupedScrollHandler::addRow(const std::shared_ptr<ScrollItemHandler>& row) {
    // A subclass may return no row for an entry; it is skipped here.
    if (row) row->attach(*this);
}

std::weak_ptr<DayGroupedScrollHandler> DayGroupedScrollHandler::weakSelf() {
    return std::static_pointer_cast<DayGroupedScrollHandler>(shared_from_this());
}

}  // namespace hovrel
