#pragma once

namespace hovrel {

// Gives ScreenRoutes the route of the first-run naming; once, at start-up.
void installNamingRoutes();

}  // namespace hovrel
