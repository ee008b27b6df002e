#pragma once

#include "app/screens/keys/associate_screen.h"

#include <memory>
#include <string>

namespace hovrel {

// The relay association of a relay of a virtual switch, whose relays stand
// in slots 0 to 3; its picture has relay keys only.
class NodeVSAssociateSettingPanelHandler final : public AssociateScreen {
public:
    static const std::shared_ptr<NodeVSAssociateSettingPanelHandler>& singleton();

    NodeVSAssociateSettingPanelHandler() : AssociateScreen(0) {}
    std::string panelId() const override { return "PanelNodeVSAssociateSetting"; }
};

}  // namespace hovrel
