#pragma once

namespace hovrel {

// Sets the routes of ScreenRoutes that open the schedule editors of relays
// and scenes and the auto turn-on dialog of a relay of an IR switch.
void installScheduleRoutes();

}  // namespace hovrel
