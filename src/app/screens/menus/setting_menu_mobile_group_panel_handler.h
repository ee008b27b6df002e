#pragma once

#include "app/screens/menus/setting_menu_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class MobileGroup;

// The mobile group menu, opened by a press on a group row of the home
// screens: Rename, Setting (the device selection on the group's members) and
// Delete (after a question; refused for the demo account), with help and
// Back. It stays open beneath what it opens and closes after a deletion.
//
// Keys of the start parameters: "mobileGroupId" (a text).
class SettingMenuMobileGroupPanelHandler : public SettingMenuPanelHandler {
public:
    static const std::shared_ptr<SettingMenuMobileGroupPanelHandler>& singleton();

    std::string panelId() const override { return "PanelSettingMenuMobileGroup"; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::string& mobileGroupId() const { return _mobileGroupId; }

private:
    // Runs `action` with the menu's group once it is loaded; nothing without one.
    void withGroup(std::function<void(const std::shared_ptr<MobileGroup>& group)> action) const;
    void rename() const;
    void setting() const;
    void remove();

    std::string _mobileGroupId;
};

}  // namespace hovrel
