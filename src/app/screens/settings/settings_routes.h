#pragma once

namespace hovrel {

// Sets the routes of the settings screens: the system settings menu.
void installSettingsRoutes();

}  // namespace hovrel
