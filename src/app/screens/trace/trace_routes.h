#pragma once

namespace hovrel {

// Sets the route of ScreenRoutes to family status.
void installTraceRoutes();

}  // namespace hovrel
