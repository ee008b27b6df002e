#pragma once

#include "framework/ui/components/button_handler.h"

#include <string>

namespace hovrel {

// A one-state button that shows a time of day ("schedule_time", hours and
// minutes zero-filled: 07:05) and edits it in the time picker: a tap opens the
// picker at the button's time (00:00 until set) and shows what the user picks.
class ButtonTimeHandler : public ButtonHandler {
public:
    explicit ButtonTimeHandler(std::string instance);

    ButtonTimeHandler& setTime(int hour, int min);
    int hour() const { return _hour; }
    int min() const { return _min; }

private:
    void showTime();

    int _hour = 0;
    int _min = 0;
};

}  // namespace hovrel
