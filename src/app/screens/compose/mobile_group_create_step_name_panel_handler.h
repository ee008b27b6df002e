#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class TextHandler;

// The composition's name step: a name field, emptied at every activation,
// Next and Prev. Next hands a name of an accepted length to the caller and
// leaves the step open beneath the next screen; the caller closes it once
// its request has succeeded. Prev and the back key close it.
//
// Keys of the start parameters:
//   "cbNext"  MobileGroupCreateStepNamePanelHandler::Callback  gets the name
//             (none when absent, at every start)
class MobileGroupCreateStepNamePanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(const std::string& name)>;

    static const std::shared_ptr<MobileGroupCreateStepNamePanelHandler>& singleton();

    MobileGroupCreateStepNamePanelHandler();
    ~MobileGroupCreateStepNamePanelHandler() override;

    std::string panelId() const override { return "PanelMobileGroupCreateStepName"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onActive() override;

private:
    void next();

    Callback _cbNext;
    std::shared_ptr<TextHandler> _name;
};

}  // namespace hovrel
