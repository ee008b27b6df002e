#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class GameTimer;

// The learning dialog: waits for the server's "ir_learn" report of its IR
// controller and code slot. A failure shows "confirm_ir_learn_failed" and
// the dialog goes on waiting; a success calls the caller once per opening,
// and the caller closes the dialog once it has stored the code. IR detection
// is off while the dialog is open: it is sent off again after
// RESEND_DISABLE_MS, and on again when the dialog closes.
//
// Keys of the start parameters:
//   "ir"           std::string                     the IR controller's id
//   "irIdx"        a number                        the code slot (0 when absent)
//   "onCompleted"  IrLearnPanelHandler::Callback   the learning succeeded
class IrLearnPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void()>;

    static constexpr double RESEND_DISABLE_MS = 300000;

    static const std::shared_ptr<IrLearnPanelHandler>& singleton();

    IrLearnPanelHandler();
    ~IrLearnPanelHandler() override;

    std::string panelId() const override { return "PanelIrLearn"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::string& ir() const { return _ir; }
    int irIdx() const { return _irIdx; }

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;
    void onDeactive() override;

private:
    std::weak_ptr<IrLearnPanelHandler> weakSelf();
    void onServerEvent(const GameMessage& message);

    std::string _ir;
    int _irIdx = 0;
    Callback _onCompleted;
    bool _completed = false;
    std::unique_ptr<GameTimer> _timer;
    MessageCallback _onServerEvent;
};

}  // namespace hovrel
