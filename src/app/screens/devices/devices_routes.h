#pragma once

namespace hovrel {

// Sets the route of the device manager.
void installDevicesRoutes();

}  // namespace hovrel
