/*
 * Provides the one shared association panel for relays of virtual switches, by way of
 * panelSingleton.
 */
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"

#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<NodeVSAssociateSettingPanelHandler>& NodeVSAssociateSettingPanelHandler::singleton() { return panelSingleton<NodeVSAssociateSettingPanelHandler>(); }

}  // namespace hovrel
