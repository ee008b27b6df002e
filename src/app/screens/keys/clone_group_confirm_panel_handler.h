#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// Asks whether a key group setting is to be copied to the keys of all
// switches. The check box is made unchecked once and keeps its state from one
// opening to the next for the rest of the run. OK calls back with the box's
// state, then closes; Cancel and the back key close without a call.
//
// Keys of the start parameters:
//   "cbConfirm"  Callback, replaced at every start
class CloneGroupConfirmPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(bool clone)>;

    static const std::shared_ptr<CloneGroupConfirmPanelHandler>& singleton();

    CloneGroupConfirmPanelHandler();

    std::string panelId() const override { return "PanelCloneGroupConfirm"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    bool checked() const;

private:
    void confirm();

    Callback _cbConfirm;
};

}  // namespace hovrel
