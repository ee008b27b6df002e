#pragma once

#include "app/screens/devices/device_list_panel_handler.h"

#include <memory>

namespace hovrel {

// The offline list ("PanelOfflineManager"): the relays of the gateway's
// offline nodes, for renaming only.
class OfflineManagerPanelHandler : public DeviceListPanelHandler {
public:
    static const std::shared_ptr<OfflineManagerPanelHandler>& singleton();

    OfflineManagerPanelHandler();

    std::string panelId() const override { return "PanelOfflineManager"; }
};

}  // namespace hovrel
