#pragma once

#include <string>

namespace hovrel {

// The IR Control Setting of the device menu: for a relay whose node is an IR
// switch, the dialog on the relay's auto turn-on settings, whose OK sends
// "set_auto_turn_on"; for any other relay, or one that cannot be had, nothing.
void openIrDetectedSetting(const std::string& relayId);

}  // namespace hovrel
