/*
 * Lets the user pick an hour and a minute on two wheels. start gives the wheels their values and
 * then lets the base class open the panel, which scrolls to them; on confirmation the base calls
 * confirmValues, which passes the wheels' present values to the callback.
 */
#include "app/dialogs/time_picker_panel_handler.h"

#include "app/dialogs/picker_wheel.h"
#include "app/screens/panel_singleton.h"
#include "runtime/json/json.h"

#include <utility>

namespace hovrel {

const std::shared_ptr<TimePickerPanelHandler>& TimePickerPanelHandler::singleton() {
    return panelSingleton<TimePickerPanelHandler>();
}

TimePickerPanelHandler::TimePickerPanelHandler()
    : TimePickerPanelHandler(std::make_shared<PickerWheel>("hourList", "tfHour", 0, 23, -1),
                             std::make_shared<PickerWheel>("minList", "tfMin", 0, 59, -1)) {}

// The base class is initialised first and gets copies of the pointers, so moving them into the
// members afterwards is fine. Base and members share the same two wheels.
TimePickerPanelHandler::TimePickerPanelHandler(std::shared_ptr<PickerWheel> hour, std::shared_ptr<PickerWheel> min)
    : PickerPanelHandler({hour, min}), _hour(std::move(hour)), _min(std::move(min)) {}

TimePickerPanelHandler::~TimePickerPanelHandler() = default;

PanelHandler& TimePickerPanelHandler::start(const PanelParam& param) {
    // The clock fills both wheels first, and each parameter then replaces its own value: at 14:35,
    // a start with only "hour" 7 gives 7:35. This has to precede the base start, whose activation
    // scrolls to the values.
    const auto now = deviceNow();
    _hour->setValue(dateField(now, "hour"));
    _min->setValue(dateField(now, "min"));
    takeValue(*_hour, param, "hour");
    takeValue(*_min, param, "min");
    if (auto cb = param.callback<Callback>("cbConfirm")) _cbConfirm = std::move(cb);
    return PickerPanelHandler::start(param);
}

int TimePickerPanelHandler::hour() const { return _hour->value(); }
int TimePickerPanelHandler::min() const { return _min->value(); }

void TimePickerPanelHandler::confirmValues() {
    if (_cbConfirm) _cbConfirm(hour(), min());
}

}  // namespace hovrel
