#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The switch-key screen: asks the user to touch a key of a switch and, while
// it is active, opens the screen of each key pressed ("device_press"): the
// key group setting for a group key of a relay or IR switch, the relay
// association for a relay of one, the virtual-switch association for any key
// of a virtual switch, closing the other two. It stays open beneath them, so
// the screen of the last key pressed is the one left on top. Its listener,
// installed at the first load, is kept for the run; presses made while it is
// closed are ignored. Back and the back key close it.
class NodeSettingPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* HELP_KEY = "help_node_setting";

    static const std::shared_ptr<NodeSettingPanelHandler>& singleton();

    NodeSettingPanelHandler();
    ~NodeSettingPanelHandler() override;

    std::string panelId() const override { return "PanelNodeSetting"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

private:
    void onServerEvent(const GameMessage& message);
    void route(const std::string& deviceId);

    MessageCallback _onServerEvent;
};

}  // namespace hovrel
