#pragma once

#include "app/screens/monitor/monitor_item_handler.h"

namespace hovrel {

// The whole home's row, always first: armed while the current gateway's
// `alarmId` is not empty; a tap sends "alarm_all".
class MonitorAllItemHandler : public MonitorItemHandler {
public:
    MonitorAllItemHandler();

protected:
    void showState() override;
    bool follows(const AccessorObject& record) const override;
    void send(bool enable) override;
};

}  // namespace hovrel
