#pragma once

#include "app/screens/settings/menu_button_item_handler.h"

#include <functional>
#include <string>

namespace hovrel {

// A plain row of the system settings menu: a caption and a tap action.
class SystemSettingItemHandler : public MenuButtonItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemSystemSetting";
    using Action = std::function<void()>;

    explicit SystemSettingItemHandler(std::int64_t order);

    SystemSettingItemHandler& setCaption(const std::string& text);
    SystemSettingItemHandler& setClickHandler(Action action);

protected:
    void tapped(int state) override;

private:
    Action _action;
};

}  // namespace hovrel
