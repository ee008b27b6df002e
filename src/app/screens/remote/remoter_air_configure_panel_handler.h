#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class RadioHandler;
class TextHandler;

// The air-preset dialog: the mode (Dry, Fan, Cool, Heat) and the wind (Auto,
// Low, Middle, High) as two radio groups, and the temperature (two digits).
// Next closes the dialog and hands the three to the caller; Back and the back
// key close it without. Each opening shows the values it was started with;
// a mode or wind outside 0 to 3 shows the first button.
//
// Keys of the start parameters (numbers; 0 when absent):
//   "mode", "temp", "wind"
//   "onConfigure"  RemoterAirConfigurePanelHandler::Callback  gets mode, temperature and wind
class RemoterAirConfigurePanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(int mode, int temp, int wind)>;

    static constexpr int CHOICES = 4;
    static constexpr int TEMP_DIGITS = 2;

    static const std::shared_ptr<RemoterAirConfigurePanelHandler>& singleton();

    RemoterAirConfigurePanelHandler();
    ~RemoterAirConfigurePanelHandler() override;

    std::string panelId() const override { return "PanelRemoterAirConfigure"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;

private:
    void confirm();

    int _mode = 0;
    int _temp = 0;
    int _wind = 0;
    Callback _onConfigure;
    std::shared_ptr<RadioHandler> _modes;
    std::shared_ptr<RadioHandler> _winds;
    std::shared_ptr<TextHandler> _tempField;
};

}  // namespace hovrel
