#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class SystemSettingScrollHandler;

// The system settings screen: a titled menu whose rows open the settings
// screens through ScreenRoutes, switch automatic login, run the IR
// detect-length calibration and log out. Each opening shows the rows of the
// logged-in account (SystemSettingScrollHandler). The back key and the
// return button close it.
class SystemSettingPanelHandler : public PopupPanelHandler {
public:
    static const std::shared_ptr<SystemSettingPanelHandler>& singleton();

    SystemSettingPanelHandler();
    ~SystemSettingPanelHandler() override;

    std::string panelId() const override { return "PanelSystemSetting"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    void close() override;

    // Open from the start of an opening to the start of its close.
    bool isOpen() const { return _open; }
    const std::shared_ptr<SystemSettingScrollHandler>& list() const { return _list; }

protected:
    void onActive() override;

private:
    std::shared_ptr<SystemSettingScrollHandler> _list;
    bool _open = false;
};

}  // namespace hovrel
