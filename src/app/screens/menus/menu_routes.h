#pragma once

namespace hovrel {

// Sets the routes of ScreenRoutes that open the long-press menus of mobile
// groups, scenes and devices.
void installMenuRoutes();

}  // namespace hovrel
