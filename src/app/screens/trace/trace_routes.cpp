/*
 * Points the trace route at the shared panel, which is looked up when the route runs.
 */
#include "app/screens/trace/trace_routes.h"

#include "app/screens/screen_routes.h"
#include "app/screens/trace/trace_panel_handler.h"

namespace hovrel {

void installTraceRoutes() {
    ScreenRoutes::current().trace = [](const PanelParam& param) { TracePanelHandler::singleton()->start(param); };
}

}  // namespace hovrel
