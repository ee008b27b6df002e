/*
 * Gives access to the one shared panel; its behaviour comes from AssociateScreen with first slot
 * 4.
 */
#include "app/screens/keys/node_associate_setting_panel_handler.h"

#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<NodeAssociateSettingPanelHandler>& NodeAssociateSettingPanelHandler::singleton() { return panelSingleton<NodeAssociateSettingPanelHandler>(); }

}  // namespace hovrel
