#pragma once

#include "app/dialogs/picker_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class PickerWheel;

// The time picker: wheels of hours (0 to 23) and minutes (0 to 59). OK hands
// (hour, minute) to the kept callback.
//
// Keys of the start parameters, each optional: "hour", "min" (numbers;
// absent: the device clock's) and "cbConfirm" (a callback of void(int, int);
// absent: the previous start's).
class TimePickerPanelHandler : public PickerPanelHandler {
public:
    using Callback = std::function<void(int hour, int min)>;

    static const std::shared_ptr<TimePickerPanelHandler>& singleton();

    TimePickerPanelHandler();
    ~TimePickerPanelHandler() override;

    std::string panelId() const override { return "PanelTimePicker"; }
    PanelHandler& start(const PanelParam& param = {}) override;

    int hour() const;
    int min() const;

protected:
    void confirmValues() override;

private:
    TimePickerPanelHandler(std::shared_ptr<PickerWheel> hour, std::shared_ptr<PickerWheel> min);

    std::shared_ptr<PickerWheel> _hour;
    std::shared_ptr<PickerWheel> _min;
    Callback _cbConfirm;
};

}  // namespace hovrel
