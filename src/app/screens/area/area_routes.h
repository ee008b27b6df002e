#pragma once

namespace hovrel {

// Gives ScreenRoutes the routes of the area control screens; once, at start-up.
void installAreaRoutes();

}  // namespace hovrel
