#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class IR;

// The IR controller picker: lists the IR controllers of the current
// gateway's nodes and hands the one the user chooses, by a tap on its row or
// by pressing the configuration key on the controller itself (the server
// event "ir_press"), to the caller together with its lowest free code slot,
// then closes. A controller without a free slot shows "confirm_ir_full" and
// the picker stays open. Each activation takes one choice.
//
// Keys of the start parameters:
//   "onIrPressed"  IrWaitPanelHandler::Callback  gets the controller id and
//                                                the slot (kept from an earlier
//                                                start when none is given)
class IrWaitPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(const std::string& irId, int slot)>;

    static constexpr const char* ITEM_CLASS = "IRItem";
    static constexpr const char* ORDER = "order";

    static const std::shared_ptr<IrWaitPanelHandler>& singleton();

    IrWaitPanelHandler();
    ~IrWaitPanelHandler() override;

    std::string panelId() const override { return "PanelIrWait"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

    // Chooses `ir` as a tap on its row does.
    void choose(const std::shared_ptr<IR>& ir);

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;
    void onActived() override;

private:
    std::weak_ptr<IrWaitPanelHandler> weakSelf();
    void refresh();
    void addController(const std::shared_ptr<IR>& ir);
    void onServerEvent(const GameMessage& message);
    void onRecordUpdate(const GameMessage& message);
    std::shared_ptr<rt::MovieClip> list() const;

    Callback _onIrPressed;
    // Set once this activation's choice was handed over.
    bool _chosen = false;
    std::map<std::string, std::shared_ptr<rt::MovieClip>> _items;
    MessageCallback _onServerEvent;
    MessageCallback _onUpdate;
};

}  // namespace hovrel
