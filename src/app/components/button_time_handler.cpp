/*
 * Joins a button to the shared time picker: a tap hands over the stored hour and minute with a
 * callback, and the pick comes back through setTime(), which also redraws the caption.
 */
#include "app/components/button_time_handler.h"

#include "app/managers/language_manager.h"
#include "app/managers/utility.h"
#include "app/dialogs/time_picker_panel_handler.h"

namespace hovrel {

ButtonTimeHandler::ButtonTimeHandler(std::string instance) : ButtonHandler(std::move(instance)) {
    // Blank until setTime() runs, though hour() and min() already give 0.
    setCaption("");
    setClickHandler([this](int) {
        // Taken at the tap, because weak_from_this() is still empty in the constructor. If the
        // button has gone by the time of the pick, lock() gives null and the pick is dropped.
        const std::weak_ptr<ComponentHandler> weak = weak_from_this();
        const TimePickerPanelHandler::Callback picked = [weak](int hour, int min) {
            if (auto self = std::static_pointer_cast<ButtonTimeHandler>(weak.lock())) self->setTime(hour, min);
        };
        TimePickerPanelHandler::singleton()->start({{"hour", _hour}, {"min", _min}, {"cbConfirm", picked}});
    });
}

ButtonTimeHandler& ButtonTimeHandler::setTime(int hour, int min) {
    _hour = hour;
    _min = min;
    showTime();
    return *this;
}

void ButtonTimeHandler::showTime() {
    // Times from the picker lie within a day; others show as they come.
    auto fill = [](int n) { return n >= 0 ? Utility::fillZero(n) : std::to_string(n); };
    setCaption(LanguageManager::singleton().translate("schedule_time", {{"hour", fill(_hour)}, {"min", fill(_min)}}));
}

}  // namespace hovrel
