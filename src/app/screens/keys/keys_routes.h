#pragma once

namespace hovrel {

// Gives ScreenRoutes the route of the switch-key screen; once, at start-up.
void installKeysRoutes();

}  // namespace hovrel
