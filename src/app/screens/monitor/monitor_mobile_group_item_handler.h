#pragma once

#include "app/screens/monitor/monitor_item_handler.h"
#include "framework/task/latest_task.h"

#include <memory>
#include <string>

namespace hovrel {

class MobileGroup;

// The row of one mobile group: once its record has come, its caption names
// the group and a tap sends "alarm_mobile_group"; armed while the group's
// `alarmId` is not empty. A group whose record cannot be had keeps a row
// without caption, state or action.
class MonitorMobileGroupItemHandler : public MonitorItemHandler {
public:
    explicit MonitorMobileGroupItemHandler(std::string groupId);

    const std::string& groupId() const { return _groupId; }
    // Loads the group for the list build of `token`; a newer build drops it.
    void load(const LatestToken& token);

protected:
    void showState() override;
    bool follows(const AccessorObject& record) const override;
    bool ready() const override { return _ready; }
    void send(bool enable) override;

private:
    void groupArrived(const std::shared_ptr<MobileGroup>& group);

    std::string _groupId;
    bool _ready = false;
};

}  // namespace hovrel
