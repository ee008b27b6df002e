#pragma once

#include "app/screens/keys/group_row_rule.h"
#include "app/screens/keys/key_device_screen.h"
#include "runtime/json/json.h"

#include <memory>
#include <string>

namespace hovrel {

class Group;
class Node;

// The key group setting: which relays of the gateway a group key (an area or
// a scene key) switches, each with ON and OFF after the key's rule (the
// node's isScene). Each activation draws the key's switch with the key lit
// and one row per relay of the gateway's nodes (an area key lists no curtain),
// from a fresh copy of the key's `slaves`; entries without a row are kept and
// sent back as read. A group key of the picture sets that key instead, a relay
// key closes this screen for the relay association. OK (not for the demo
// account) asks whether to copy the setting to all switches, then sends it;
// it does nothing before the key's `slaves` have been copied.
//
// Keys of the start parameters:
//   "deviceId"  text, the group key
class NodeGroupSettingPanelHandler : public KeyDeviceScreen {
public:
    static const std::shared_ptr<NodeGroupSettingPanelHandler>& singleton();

    NodeGroupSettingPanelHandler();
    ~NodeGroupSettingPanelHandler() override;

    std::string panelId() const override { return "PanelNodeGroupSetting"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // Redraws the picture and the rows for the current key.
    void update() override;

    // The settings map: relay id to value; null until the key was read.
    const rt::Json& settings() const { return _settings; }

protected:
    void clearDrawing() override;

private:
    void drawKey(const std::shared_ptr<Group>& key, const LatestToken& token);
    void drawNode(const Node& node, bool areaKey, const LatestToken& token);
    void listRelays(bool areaKey, const LatestToken& token);
    void rowTapped(const std::string& relayId, bool onButton);
    // Loads the key and its node, then `then(node)`, unless redrawn or closed meanwhile.
    void withKeyNode(std::function<void(NodeGroupSettingPanelHandler& self, const Node& node)> then);
    void groupKeyTapped(int slot);
    void relayKeyTapped(int button);
    void confirm();
    void clearList();
    std::weak_ptr<NodeGroupSettingPanelHandler> weakSelf();

    GroupRule _rule = GroupRule::Area;
    rt::Json _settings;
};

}  // namespace hovrel
