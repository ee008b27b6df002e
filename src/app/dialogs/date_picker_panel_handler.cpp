/*
 * Drives three wheels as one date: start() sets them and keeps the callback, and confirmValues()
 * reads them back for it. The base and the members share the same wheel objects, so a value
 * changed through the base is the one year(), month() and day() return.
 */
#include "app/dialogs/date_picker_panel_handler.h"

#include "app/dialogs/picker_wheel.h"
#include "app/screens/panel_singleton.h"
#include "runtime/json/json.h"

#include <utility>

namespace hovrel {

const std::shared_ptr<DatePickerPanelHandler>& DatePickerPanelHandler::singleton() {
    return panelSingleton<DatePickerPanelHandler>();
}

// Delegates so that each wheel is made once and can then be given both to the base and to a
// member.
DatePickerPanelHandler::DatePickerPanelHandler()
    : DatePickerPanelHandler(std::make_shared<PickerWheel>("yearList", "tfYear", 2013, 2062, 0),
                             std::make_shared<PickerWheel>("monthList", "tfMonth", 1, 12, 0),
                             std::make_shared<PickerWheel>("dayList", "tfDay", 1, 31, 0)) {}

DatePickerPanelHandler::DatePickerPanelHandler(std::shared_ptr<PickerWheel> year, std::shared_ptr<PickerWheel> month,
                                               std::shared_ptr<PickerWheel> day)
    : PickerPanelHandler({year, month, day}), _year(std::move(year)), _month(std::move(month)), _day(std::move(day)) {}

DatePickerPanelHandler::~DatePickerPanelHandler() = default;

PanelHandler& DatePickerPanelHandler::start(const PanelParam& param) {
    // Today's date goes in first and the parameters then override it wheel by wheel: a start with
    // just "day" 5 shows the 5th of the current month. The previous showing's choice does not
    // carry over.
    const auto today = deviceNow();
    _year->setValue(dateField(today, "year"));
    _month->setValue(dateField(today, "month"));
    _day->setValue(dateField(today, "day"));
    takeValue(*_year, param, "year");
    takeValue(*_month, param, "month");
    takeValue(*_day, param, "day");
    if (auto cb = param.callback<Callback>("cbConfirm")) _cbConfirm = std::move(cb);
    return PickerPanelHandler::start(param);
}

int DatePickerPanelHandler::year() const { return _year->value(); }
int DatePickerPanelHandler::month() const { return _month->value(); }
int DatePickerPanelHandler::day() const { return _day->value(); }

void DatePickerPanelHandler::confirmValues() {
    if (_cbConfirm) _cbConfirm(year(), month(), day());
}

}  // namespace hovrel
