#pragma once

#include "app/screens/menus/setting_menu_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;

// The device menu, opened by a press on a switch, a socket or a curtain of
// the area control screens: Rename, Schedule and, for a relay of an IR
// switch only, IR Control Setting, with help and Back.
//
// Keys of the start parameters: "relayId" (a text).
class SettingMenuRelayPanelHandler : public SettingMenuPanelHandler {
public:
    static const std::shared_ptr<SettingMenuRelayPanelHandler>& singleton();

    SettingMenuRelayPanelHandler();
    ~SettingMenuRelayPanelHandler() override;

    std::string panelId() const override { return "PanelSettingMenuRelay"; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::string& relayId() const { return _relayId; }
    const std::shared_ptr<ButtonHandler>& irSettingButton() const { return _irSetting; }

protected:
    void onActive() override;

private:
    // Hides the IR setting button, then shows it once the relay's node turns
    // out to be an IR switch; a later opening makes earlier answers void.
    void showIrSettingFor(const std::string& relayId);
    void rename() const;

    std::string _relayId;
    std::shared_ptr<ButtonHandler> _irSetting;
};

}  // namespace hovrel
