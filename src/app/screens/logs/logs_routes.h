#pragma once

namespace hovrel {

// Sets the routes of ScreenRoutes that the screens of this family own: the
// four status popups, the message log and the operation log.
void installLogsRoutes();

}  // namespace hovrel
