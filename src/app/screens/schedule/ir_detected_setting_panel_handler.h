#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class ButtonTimeHandler;
class RadioHandler;
class TextHandler;

// The auto turn-on dialog of a relay of an IR switch: whether the infrared
// trigger is in force (Invalid or IR valid Time), its daily window (From and
// To, edited in the time picker) and the turn-off delay in minutes (digits,
// two by typing). It checks nothing: OK closes it and hands the values on.
//
// Keys of the start parameters: "from" and "to" (rt::Json objects of "hour"
// and "min", each 0 when absent; 00:00 when absent), "delay" (minutes; 5),
// "type" (the trigger mode: 0 selects Invalid, any other IR valid Time; 0)
// and "cbConfirm" (IrDetectedSettingPanelHandler::Callback).
class IrDetectedSettingPanelHandler : public PopupPanelHandler {
public:
    // (trigger mode, from hour, from minute, to hour, to minute, illumination, turn-off delay)
    using Callback = std::function<void(int triggerMode, int fromHour, int fromMin, int toHour, int toMin, int illumination,
                                        int turnOffInterval)>;

    static constexpr int DEFAULT_DELAY = 5;
    static constexpr const char* RADIO_INVALID = "btnInvalid";
    static constexpr const char* RADIO_TIME = "btnTime";

    static const std::shared_ptr<IrDetectedSettingPanelHandler>& singleton();

    IrDetectedSettingPanelHandler();
    ~IrDetectedSettingPanelHandler() override;

    std::string panelId() const override { return "PanelIrDetectedSetting"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::shared_ptr<RadioHandler>& trigger() const { return _trigger; }

private:
    void confirm();

    std::shared_ptr<ButtonTimeHandler> _from;
    std::shared_ptr<ButtonTimeHandler> _to;
    std::shared_ptr<RadioHandler> _trigger;
    std::shared_ptr<TextHandler> _delay;
    Callback _cbConfirm;
};

}  // namespace hovrel
