#pragma once

#include "app/screens/settings/menu_button_item_handler.h"

namespace hovrel {

// The logout row. A tap, with no confirmation: automatic login stored off,
// "logout" sent and the link closed, push messages of the ended login
// unsubscribed, and the login screen started over the open screens.
class SystemSettingExitItemHandler : public MenuButtonItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemSystemSettingExit";

    explicit SystemSettingExitItemHandler(std::int64_t order);

    static void logOut();

protected:
    void tapped(int state) override;
};

}  // namespace hovrel
