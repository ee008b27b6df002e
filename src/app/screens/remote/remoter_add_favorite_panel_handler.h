#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class TextHandler;

// The favourite dialog: the name and the channel number (up to three digits)
// of a favourite channel. OK checks the name's length and hands name and
// number to the caller, which tells whether the dialog may close. Both
// fields are emptied at each opening.
//
// Keys of the start parameters:
//   "cbComplete"  RemoterAddFavoritePanelHandler::Callback  true: close
class RemoterAddFavoritePanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<bool(const std::string& name, int channel)>;

    static constexpr int CHANNEL_DIGITS = 3;

    static const std::shared_ptr<RemoterAddFavoritePanelHandler>& singleton();

    RemoterAddFavoritePanelHandler();
    ~RemoterAddFavoritePanelHandler() override;

    std::string panelId() const override { return "PanelRemoterAddFavorite"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;

private:
    void confirm();

    Callback _cbComplete;
    std::shared_ptr<TextHandler> _name;
    std::shared_ptr<TextHandler> _channel;
};

}  // namespace hovrel
