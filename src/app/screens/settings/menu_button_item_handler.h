#pragma once

#include "framework/ui/scroll/scroll_item_handler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;

// A list row drawn by one library class whose one control is the button on
// its child `btnMenu`; the row's clip is made when the list first needs it.
// The base of the system settings menu's rows: a tap reaches `tapped` with
// the button's state, unless the guard says the row's screen has closed.
class MenuButtonItemHandler : public ScrollItemHandler {
public:
    static constexpr const char* BUTTON = "btnMenu";
    using Guard = std::function<bool()>;

    // A row of `className` placed by `order`, whose button has `states` states.
    MenuButtonItemHandler(std::int64_t order, std::string className, int states = 1);
    ~MenuButtonItemHandler() override;

    // Taps and late answers reach the row only while `open` answers true.
    MenuButtonItemHandler& setGuard(Guard open);
    bool isOpen() const { return !_open || _open(); }

    ButtonHandler& button() const { return *_button; }

protected:
    virtual void tapped(int state) = 0;

private:
    std::shared_ptr<ButtonHandler> _button;
    Guard _open;
};

}  // namespace hovrel
