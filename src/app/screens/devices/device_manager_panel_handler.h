#pragma once

#include "app/screens/devices/device_list_panel_handler.h"

#include <memory>

namespace hovrel {

// The device manager ("PanelDeviceManager"): the relays and IR controllers of
// the gateway's online nodes with their names and states; a tap on a relay's
// state switches it. While the screen is active, a key pressed on a switch
// ("device_press") or a remote control received by an IR controller
// ("ir_press") picks out the device's row and opens the rename dialog for it.
// The help button and the offline list's button open those screens.
class DeviceManagerPanelHandler : public DeviceListPanelHandler {
public:
    static const std::shared_ptr<DeviceManagerPanelHandler>& singleton();

    DeviceManagerPanelHandler();
    ~DeviceManagerPanelHandler() override;

    std::string panelId() const override { return "PanelDeviceManager"; }
    void onLoaded(const IAssetLoader* loader) override;

private:
    void onServerEvent(const GameMessage& message);

    MessageCallback _onServerEvent;
};

}  // namespace hovrel
