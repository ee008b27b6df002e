#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class MonitorScrollHandler;

// The unattended-monitoring screen ("IR Detect Setting"): a row that arms
// the whole home and one per mobile group, rebuilt at each opening and at
// every gateway update while the screen is active, and the button that runs
// the IR detect-length calibration with a short count. The back key and the
// return button close it.
class MonitorSettingPanelHandler : public PopupPanelHandler {
public:
    static const std::shared_ptr<MonitorSettingPanelHandler>& singleton();

    MonitorSettingPanelHandler();
    ~MonitorSettingPanelHandler() override;

    std::string panelId() const override { return "PanelMonitorSetting"; }
    bool internelAsset() const override { return true; }
    void close() override;

    const std::shared_ptr<MonitorScrollHandler>& list() const { return _list; }

protected:
    void onActive() override;
    void onDeactive() override;

private:
    void listenForGateways(bool on);

    std::shared_ptr<MonitorScrollHandler> _list;
    MessageCallback _onGatewayUpdate;
    bool _open = false;
};

}  // namespace hovrel
