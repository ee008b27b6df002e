/*
 * Keeps the one shared table of routes and opens screens through it; a route without an opener
 * ends in a log line and false.
 */
#include "app/screens/screen_routes.h"

#include "framework/log/log.h"
#include "framework/misc/process_state.h"

#include <string>

namespace hovrel {

ScreenRoutes& ScreenRoutes::current() {
    static ScreenRoutes routes;
    static const bool registered = [] {
        // A reset assigns into the same object, so references from current() stay valid; the
        // openers are emptied and the names stay.
        registerProcessStateReset([] { routes = ScreenRoutes{}; });
        return true;
    }();
    (void)registered;
    return routes;
}

bool ScreenRoutes::open(const Route ScreenRoutes::*route, const PanelParam& param) {
    const Route& target = current().*route;
    if (!target) {
        Log::info("no screen has taken the route \"" + std::string(target.name()) + "\"; nothing opened");
        return false;
    }
    // A copy: the screen may set its route again while it opens.
    const Route::Opener opener = target.opener();
    opener(param);
    return true;
}

}  // namespace hovrel
