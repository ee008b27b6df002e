#pragma once

#include "app/components/button_item_handler.h"
#include "framework/ui/scroll/scroll_handler.h"

namespace hovrel {

// The list of the unattended-monitoring screen (the panel's child `list`):
// one row per line in the order added, the whole home first, then one row
// per mobile group of the current gateway in the gateway's order.
class MonitorScrollHandler : public ScrollHandler {
public:
    static constexpr const char* INSTANCE = "list";

    // `open` tells the rows whether the screen is still open.
    explicit MonitorScrollHandler(ButtonItemHandler::Guard open);

    // Removes every row and adds them again from the current gateway.
    void rebuild();

private:
    ButtonItemHandler::Guard _open;
};

}  // namespace hovrel
