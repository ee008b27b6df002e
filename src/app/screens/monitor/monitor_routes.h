#pragma once

namespace hovrel {

// Sets the route of the unattended-monitoring screen.
void installMonitorRoutes();

}  // namespace hovrel
