#pragma once

#include "app/screens/compose/device_selection.h"
#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include "runtime/json/json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

class DeviceSelectionRow;
class Gateway;
class MobileGroup;
class Remoter;

// The composition's device selection: the relays of the current gateway, each
// with an On and an Off button, and in scene mode, below a dividing line, the
// learned keys and air presets of the gateway's remote controls that a scene
// may press. The rows are built from the cache at every activation; chosen
// rows come first, in the order of their choice. OK hands a copy of the
// selection to the caller (unless the account is the demo account) and
// closes; Back and the back key close without calling back. The screen never
// changes the list that it was given.
//
// Keys of the start parameters:
//   "cbSuccess"  MobileGroupDeviceSettingPanelHandler::Callback  gets the selection
//   "slaves"     rt::Json, a list of selection entries to start from;
//                without it the selection starts empty
//   "isScene"    bool, scene mode; false when absent
// A start with none of them keeps the selection as it stands, in mobile group
// mode, with no callback.
class MobileGroupDeviceSettingPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(const rt::Json& settings)>;

    static constexpr const char* DEVICE_LIST = "deviceList";
    static constexpr const char* HELP_KEY = "help_create_group_device";

    static const std::shared_ptr<MobileGroupDeviceSettingPanelHandler>& singleton();

    MobileGroupDeviceSettingPanelHandler();
    ~MobileGroupDeviceSettingPanelHandler() override;

    std::string panelId() const override { return "PanelMobileGroupDeviceSetting"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    bool isScene() const { return _isScene; }
    const rt::Json& settings() const { return _settings.entries(); }

protected:
    void onActive() override;
    void onActived() override;
    void onDeactive() override;

private:
    void build();
    void addRemoterRows(const LatestToken& token, const std::shared_ptr<MobileGroup>& group);
    void addRemoterKeys(const LatestToken& token, const Remoter& remoter);
    void addRelayRows(const LatestToken& token, const Gateway& gateway);
    void addRow(const std::shared_ptr<DeviceSelectionRow>& row);
    void showChoice(DeviceSelectionRow& row);
    void relayTapped(DeviceSelectionRow& row, RelayChoice::Button button);
    void keyTapped(DeviceSelectionRow& row);
    void sortIn(const DeviceSelectionRow& row);
    void confirm();
    void clearList();
    std::shared_ptr<rt::DisplayObjectContainer> list() const;
    std::weak_ptr<MobileGroupDeviceSettingPanelHandler> weakSelf();

    Callback _cbSuccess;
    bool _isScene = false;
    DeviceSelection _settings;
    std::vector<std::shared_ptr<DeviceSelectionRow>> _rows;
};

}  // namespace hovrel
