/*
 * Fills a group's row in two steps: load fetches the record, and its arrival sets the caption and
 * unlocks state and taps. Later updates are read from the cache.
 */
#include "app/screens/monitor/monitor_mobile_group_item_handler.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/mobile_group.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

MonitorMobileGroupItemHandler::MonitorMobileGroupItemHandler(std::string groupId) : _groupId(std::move(groupId)) {}

// The row must already be owned by a shared pointer, or the weak pointer is empty and the answer
// is lost.
void MonitorMobileGroupItemHandler::load(const LatestToken& token) {
    const std::weak_ptr<ComponentHandler> weak = weak_from_this();
    AccessorFactory::singleton().loadAs<MobileGroup>(
        _groupId, LatestTask::make(token, [weak](const std::shared_ptr<MobileGroup>& group) {
            if (auto self = std::static_pointer_cast<MonitorMobileGroupItemHandler>(weak.lock())) self->groupArrived(group);
        }));
}

void MonitorMobileGroupItemHandler::groupArrived(const std::shared_ptr<MobileGroup>& group) {
    // Without a record _ready stays false, so taps and state changes remain without effect.
    if (!group) return;
    const auto& language = LanguageManager::singleton();
    button().setCaption(language.translate("info_monitor_mobile_group", {{"name", language.translate(group->name())}}));
    _ready = true;
    // A row activated before its record came has shown no state yet, so it catches up here; an
    // inactive one does so in onActive.
    if (isActived()) showState();
}

void MonitorMobileGroupItemHandler::showState() {
    if (!_ready) return;
    // Reads the cache rather than keeping the loaded record, so an update shows its new alarm id.
    const auto group = AccessorFactory::singleton().loadFromCacheAs<MobileGroup>(_groupId);
    if (group) button().setState(group->alarmId().empty() ? DISARMED : ARMED);
}

bool MonitorMobileGroupItemHandler::follows(const AccessorObject& record) const {
    return record.accessorType() == AccessorWrapper::ACCESSOR_TYPE_MOBILEGROUP && record.id() == _groupId;
}

void MonitorMobileGroupItemHandler::send(bool enable) { Api::alarmMobileGroup(_groupId, enable); }

}  // namespace hovrel
