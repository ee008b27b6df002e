#pragma once

#include "app/dialogs/picker_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class PickerWheel;

// The date picker: wheels of years (2013 to 2062), months and days (1 to 31,
// whatever the month). OK hands (year, month, day) to the kept callback.
//
// Keys of the start parameters, each optional: "year", "month" (1 to 12),
// "day" (numbers; absent: today's on the device clock) and "cbConfirm"
// (a callback of void(int, int, int); absent: the previous start's).
class DatePickerPanelHandler : public PickerPanelHandler {
public:
    using Callback = std::function<void(int year, int month, int day)>;

    static const std::shared_ptr<DatePickerPanelHandler>& singleton();

    DatePickerPanelHandler();
    ~DatePickerPanelHandler() override;

    std::string panelId() const override { return "PanelDatePicker"; }
    PanelHandler& start(const PanelParam& param = {}) override;

    int year() const;
    int month() const;
    int day() const;

protected:
    void confirmValues() override;

private:
    DatePickerPanelHandler(std::shared_ptr<PickerWheel> year, std::shared_ptr<PickerWheel> month,
                           std::shared_ptr<PickerWheel> day);

    std::shared_ptr<PickerWheel> _year;
    std::shared_ptr<PickerWheel> _month;
    std::shared_ptr<PickerWheel> _day;
    Callback _cbConfirm;
};

}  // namespace hovrel
