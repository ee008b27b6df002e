#pragma once

#include "app/components/button_item_handler.h"
#include "framework/subscribe/publisher.h"

#include <memory>

namespace hovrel {

class AccessorObject;

// A row of the unattended-monitoring list ("ListItemMonitorSetting"): its
// two-state button `btnMonitor` shows whether its place is armed (state 1).
// From its activation until it goes, the row shows the armed state of the
// records it follows; a tap shows the other state at once and asks the
// server to arm or disarm, the record that comes back deciding afterwards.
class MonitorItemHandler : public ButtonItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemMonitorSetting";
    static constexpr const char* BUTTON = "btnMonitor";
    static constexpr int DISARMED = 0;
    static constexpr int ARMED = 1;

    MonitorItemHandler();
    ~MonitorItemHandler() override;

    void onActive() override;
    void onDeactive() override;

protected:
    void tapped(int state) override;
    // Shows the armed state from the records.
    virtual void showState() = 0;
    // Whether an update of `record` changes what the row shows.
    virtual bool follows(const AccessorObject& record) const = 0;
    // Whether a tap acts yet; false leaves the tap without effect.
    virtual bool ready() const { return true; }
    virtual void send(bool enable) = 0;

private:
    void listen(bool on);

    MessageCallback _onUpdate;
};

}  // namespace hovrel
