#pragma once

#include "app/screens/settings/menu_button_item_handler.h"

#include <string>

namespace hovrel {

// The time-zone row of the system settings menu: its caption is the current
// gateway's zone name, as it stands; a tap opens the zone selector, and a
// zone handed back is sent with "timezone". After a successful answer the
// caption shows the chosen name.
class SystemSettingTimezoneItemHandler : public MenuButtonItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemSystemSetting";

    explicit SystemSettingTimezoneItemHandler(std::int64_t order);

    // Shows the current gateway's zone name.
    void showGatewayZone();
    void onActive() override;

protected:
    void tapped(int state) override;

private:
    void send(const std::string& name, int offset);
};

}  // namespace hovrel
