#pragma once

#include "framework/ui/scroll/scroll_item_handler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;

// A list row drawn by one library class whose one control is a button on a
// child of its clip; the row's clip is made when the list first needs it. A
// tap reaches `tapped` with the button's state, unless the guard says that
// the row's screen has begun to close.
class ButtonItemHandler : public ScrollItemHandler {
public:
    using Guard = std::function<bool()>;

    // A row of `className` placed by `order`, whose button on the child
    // `buttonInstance` has `states` states.
    ButtonItemHandler(std::int64_t order, std::string className, std::string buttonInstance, int states = 1);
    ~ButtonItemHandler() override;

    // Taps and late answers reach the row only while `open` answers true.
    ButtonItemHandler& setGuard(Guard open);
    bool isOpen() const { return !_open || _open(); }

    ButtonHandler& button() const { return *_button; }

protected:
    virtual void tapped(int state) = 0;

private:
    std::shared_ptr<ButtonHandler> _button;
    Guard _open;
};

}  // namespace hovrel
