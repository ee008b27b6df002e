#pragma once

namespace hovrel {

// Sets the ScreenRoutes of the remote-control family's screens: the
// add-remote, favourite and air-preset dialogs, the IR controller picker and
// the learning dialog.
void installRemoteRoutes();

}  // namespace hovrel
