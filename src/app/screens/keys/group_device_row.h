#pragma once

#include "app/screens/keys/group_row_rule.h"

#include <functional>
#include <memory>
#include <optional>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Relay;

// A row of the key group setting ("GroupDeviceItem") at its first frame: the
// relay's name, ON (`btnOpen`) and OFF (`btnClose`), and the relay's id as its
// "order". nullptr when the class is missing.
std::shared_ptr<rt::MovieClip> makeGroupDeviceRow(const Relay& relay, std::function<void(bool onButton)> onTap);

GroupRowLook groupRowLookOf(const rt::MovieClip& row);
void showGroupRowLook(const rt::MovieClip& row, GroupRowLook look);

}  // namespace hovrel
