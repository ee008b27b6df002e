#pragma once

#include "app/screens/devices/device_manager_item.h"
#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

class AccessorObject;
class Node;

// What the device manager and the offline list share: the list `deviceList`
// of one DeviceManagerItem per device of the current gateway's nodes that
// the screen takes, sorted on the devices' ids as text, rebuilt at every
// activation and when a node of the gateway moves between online and
// offline; `_relays` keeps the ids that have a row, so that no device gets
// two. The node listener stays installed for the run. The back key and the
// return button close the screen; a tap on a row's name opens the rename
// dialog for its record.
class DeviceListPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* LIST = "deviceList";

    ~DeviceListPanelHandler() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // The rows in list order, once the list has sorted.
    std::vector<std::shared_ptr<DeviceManagerItem>> rows() const;
    const std::vector<std::string>& listedIds() const { return _relays; }

protected:
    struct Kind {
        bool offlineNodes;       // the list takes offline nodes (else online ones)
        bool takesIr;            // IR controllers get rows too
        DeviceManagerItem::Look look;
        bool keepPickedOnTap;    // a tapped row that was picked stays picked
        const char* titleKey;
    };

    explicit DeviceListPanelHandler(Kind kind);

    void onActive() override;
    void onActived() override;

    // Rebuilds the list from the current gateway.
    void rebuild();
    // Opens the rename dialog for the record of `item`.
    static void openRename(const DeviceManagerItem& item);
    void applyLooks(const std::vector<int>& looks);
    std::vector<int> looks() const;
    const std::vector<std::shared_ptr<DeviceManagerItem>>& items() const { return _items; }

private:
    void clearList();
    void nodeArrived(const std::shared_ptr<Node>& node, const LatestToken& token);
    void deviceArrived(const std::shared_ptr<AccessorObject>& record);
    void renameTapped(DeviceManagerItem& item);
    void onNodeUpdate(const Node& node);
    std::shared_ptr<rt::DisplayObjectContainer> list() const;

    Kind _kind;
    std::vector<std::string> _relays;
    std::vector<std::shared_ptr<DeviceManagerItem>> _items;
    MessageCallback _onNodeUpdate;
};

}  // namespace hovrel
