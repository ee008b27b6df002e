#pragma once

namespace hovrel {

// Sets the routes of ScreenRoutes that open the composition's screens: the
// name step (and its closing) and the device selection.
void installComposeRoutes();

}  // namespace hovrel
