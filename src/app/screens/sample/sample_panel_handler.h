#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;
class RadioHandler;

// The sample screen: a button that counts its taps in its caption, a choice
// between on and off, and a return button; the return button and the back key
// close it.
class SamplePanelHandler : public PopupPanelHandler {
public:
    static const std::shared_ptr<SamplePanelHandler>& singleton();

    SamplePanelHandler();

    std::string panelId() const override { return "PanelSample"; }
    bool internelAsset() const override { return true; }

    int taps() const { return _taps; }

private:
    int _taps = 0;
    std::shared_ptr<ButtonHandler> _btnTap;
    std::shared_ptr<RadioHandler> _mode;
};

}  // namespace hovrel
