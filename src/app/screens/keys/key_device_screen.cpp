/*
 * Runs the drawing cycle of a one-device screen: activation calls the subclass's update(), and
 * both a new drawing and closing go through beginDrawing(), which swaps the token and clears.
 */
#include "app/screens/keys/key_device_screen.h"

#include "app/screens/keys/key_screen_parts.h"

namespace hovrel {

KeyDeviceScreen::KeyDeviceScreen() : _token(LatestTask::acquire(TaskKey(this))) {}

PanelHandler& KeyDeviceScreen::start(const PanelParam& param) {
    // A start without "deviceId" keeps the device of the previous start.
    if (auto deviceId = param.text("deviceId")) _deviceId = *deviceId;
    return PopupPanelHandler::start(param);
}

void KeyDeviceScreen::onActive() {
    PopupPanelHandler::onActive();
    update();
}

void KeyDeviceScreen::onActived() {
    PopupPanelHandler::onActived();
    fitKeyScreenList(*this);
}

void KeyDeviceScreen::onDeactive() {
    beginDrawing();
    PopupPanelHandler::onDeactive();
}

LatestToken KeyDeviceScreen::beginDrawing() {
    _token = LatestTask::acquire(TaskKey(this));
    clearDrawing();
    return _token;
}

}  // namespace hovrel
