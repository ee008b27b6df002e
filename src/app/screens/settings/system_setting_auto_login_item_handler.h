#pragma once

#include "app/screens/settings/menu_button_item_handler.h"

namespace hovrel {

// The automatic-login row: state 1 while automatic login is stored on. A tap
// in state 0 stores automatic login and remember-password on; a tap in
// state 1 stores automatic login off and leaves remember-password. Nothing
// is sent.
class SystemSettingAutoLoginItemHandler : public MenuButtonItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemSystemSettingAutoLogin";

    explicit SystemSettingAutoLoginItemHandler(std::int64_t order);

    // Shows the stored choice.
    void readStoredChoice();
    void onActive() override;

protected:
    void tapped(int state) override;
};

}  // namespace hovrel
