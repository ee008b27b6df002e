#include "app/screens/screen_routes.h"

#include "framework/misc/process_state.h"

namespace hovrel {

ScreenRoutes& ScreenRoutes::current() {
    static ScreenRoutes routes;
    static const bool registered = [] {
        registerProcessStateReset([] { routes = ScreenRoutes{}; });
        return true;
    }();
    (void)registered;
    return routes;
}

bool ScreenRoutes::open(const Route ScreenRoutes::*route, const PanelParam& param) {
    const Route& opener = current().*route;
    if (!opener) return false;
    opener(param);
    return true;
}

}  // namespace hovrel
