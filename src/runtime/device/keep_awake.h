#pragma once

#include <functional>

namespace rt {

// Whether the application wants the device to stay awake (its screen on and
// not locking) or to sleep as it normally would. The wish goes to the switch
// that the platform backend installed, once per change; without a switch it
// is only remembered.
void setKeepAwake(bool awake);
bool keepAwake();

// Installs the platform's switch, called with each change of the wish and
// once at installation with the wish as it stands; an empty function removes
// it. Removing the switch forgets the wish (the device sleeps as it likes).
void setKeepAwakeSwitch(std::function<void(bool awake)> platformSwitch);

}  // namespace rt
