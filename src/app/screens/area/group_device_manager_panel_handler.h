#pragma once

#include "framework/ui/popup_panel_handler.h"

#include "runtime/json/json.h"

#include <memory>
#include <string>

namespace hovrel {

class DevicePage;

// The control screen of one mobile group for every account type but 1: one
// two-column list (`deviceList`) of the group's switches of the current
// gateway, the switch items of the area control screen, sorted on the relay
// id as text. The list is built at every activation from the "slaves" map of
// the start (an empty list without one); loads of an older build add nothing.
class GroupDeviceManagerPanelHandler : public PopupPanelHandler {
public:
    using Json = rt::Json;

    static constexpr const char* HELP_KEY = "help_group_device_manager";
    static constexpr const char* DEVICE_LIST = "deviceList";

    static const std::shared_ptr<GroupDeviceManagerPanelHandler>& singleton();

    GroupDeviceManagerPanelHandler();
    ~GroupDeviceManagerPanelHandler() override;

    std::string panelId() const override { return "PanelGroupDeviceManager"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    // "slaves": the group's map of relay ids (a Json object); absent: none.
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::shared_ptr<DevicePage>& page() const { return _page; }

protected:
    void onActive() override;
    void onActived() override;

private:
    void build();

    Json _slaves = Json::object();
    std::shared_ptr<DevicePage> _page;
};

}  // namespace hovrel
