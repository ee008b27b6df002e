#pragma once

namespace hovrel {

// Gives ScreenRoutes the route of the login screen; once, at start-up.
void installLoginRoutes();

}  // namespace hovrel
