#pragma once

#include "app/screens/keys/key_device_screen.h"
#include "app/screens/keys/slave_choice.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class Node;
class Relay;

// The relay association screens: which relay of another node of the gateway
// the master relay remote-controls. Each activation draws the master's switch
// on the switch picture with the master's key lit and lists the relays of the
// gateway's other nodes, the master's association chosen; a tap on a row
// chooses that relay, a second tap clears the choice. A relay key of the
// picture makes that relay the master; OK (not for the demo account, not
// while the gateway is offline) sends the choice. OK does nothing until the
// master of the current drawing has been read, so that a stored association
// is never overwritten by one not yet known. The screen listens to nothing:
// it redraws at each activation and when the master changes.
//
// Keys of the start parameters:
//   "deviceId"  text, the master relay
class AssociateScreen : public KeyDeviceScreen {
public:
    ~AssociateScreen() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // Redraws the picture and the list for the current master.
    void update() override;

    const SlaveChoice& choice() const { return _slave; }

protected:
    // `firstRelaySlot`: the node slot of the switch's first relay.
    explicit AssociateScreen(int firstRelaySlot);

    void clearDrawing() override;

private:
    void drawMaster(const std::shared_ptr<Relay>& master, const LatestToken& token);
    void listSlaves(const std::string& masterNode, const LatestToken& token);
    void addRow(const Relay& relay);
    void rowTapped(const std::string& relayId);
    void showChoice();
    // Loads the master and its node, then `then(node)`, unless redrawn or closed meanwhile.
    void withMasterNode(std::function<void(AssociateScreen& self, const Node& node)> then);
    void groupKeyTapped(int slot);
    void relayKeyTapped(int button);
    void irLengthTapped(int state);
    void confirm();
    void clearList();
    std::weak_ptr<AssociateScreen> weakSelf();

    int _firstRelaySlot;
    SlaveChoice _slave;
};

}  // namespace hovrel
