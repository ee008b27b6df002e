#pragma once

#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <string>

namespace hovrel {

// What the key screens that draw one device share: the device comes with the
// start parameter "deviceId"; each activation redraws, the list reaches down
// to the footer once shown, and closing drops the drawing so that loads still
// on their way draw nothing.
class KeyDeviceScreen : public PopupPanelHandler {
public:
    PanelHandler& start(const PanelParam& param = {}) override;

    // Redraws the screen for the current device.
    virtual void update() = 0;

    const std::string& deviceId() const { return _deviceId; }

protected:
    KeyDeviceScreen();

    void onActive() override;
    void onActived() override;
    void onDeactive() override;

    // Starts a drawing: the former drawing's loads draw nothing and what it
    // held is dropped. Gives the token that ties the new drawing's loads to it.
    LatestToken beginDrawing();
    // Drops what a drawing held (its choice or settings, its rows).
    virtual void clearDrawing() = 0;

    std::string _deviceId;
    // Ties the loads of a drawing to it: replaced at each drawing and at closing.
    LatestToken _token;
};

}  // namespace hovrel
