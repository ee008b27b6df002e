#pragma once

#include "app/components/button_item_handler.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The base of the system settings menu's rows: a ButtonItemHandler whose
// button is the child `btnMenu`.
class MenuButtonItemHandler : public ButtonItemHandler {
public:
    static constexpr const char* BUTTON = "btnMenu";

    MenuButtonItemHandler(std::int64_t order, std::string className, int states = 1)
        : ButtonItemHandler(order, std::move(className), BUTTON, states) {}
};

}  // namespace hovrel
