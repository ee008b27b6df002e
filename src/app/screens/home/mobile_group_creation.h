#pragma once

namespace hovrel {

// The add row's tap: the name step, then the device selection, then
// "mobile_group_configure" with the name and the members; the name step
// closes once the server has accepted the new group.
void startMobileGroupCreation();

}  // namespace hovrel
