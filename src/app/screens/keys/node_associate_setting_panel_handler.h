#pragma once

#include "app/screens/keys/associate_screen.h"

#include <memory>
#include <string>

namespace hovrel {

// The relay association of a relay of a relay switch or IR switch, whose
// relays stand in slots 4 to 7; a group key of its picture opens the key
// group setting of that key and closes this screen.
class NodeAssociateSettingPanelHandler final : public AssociateScreen {
public:
    static const std::shared_ptr<NodeAssociateSettingPanelHandler>& singleton();

    NodeAssociateSettingPanelHandler() : AssociateScreen(4) {}
    std::string panelId() const override { return "PanelNodeAssociateSetting"; }
};

}  // namespace hovrel
