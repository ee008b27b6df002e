/*
 * Fills the current route table with functions that open the remote-control dialogs, plus one that
 * closes the learning dialog. Installing again simply overwrites the same entries.
 */
#include "app/screens/remote/remote_routes.h"

#include "app/screens/remote/ir_learn_panel_handler.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "app/screens/remote/remoter_add_favorite_panel_handler.h"
#include "app/screens/remote/remoter_add_panel_handler.h"
#include "app/screens/remote/remoter_air_configure_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {
namespace {

template <class Panel>
ScreenRoute::Opener opening() {
    // The panel is fetched when the route runs, not when it is installed, so installing the routes
    // does not itself ask for a panel.
    return [](const PanelParam& param) { Panel::singleton()->start(param); };
}

}  // namespace

void installRemoteRoutes() {
    auto& routes = ScreenRoutes::current();
    routes.remoterAdd = opening<RemoterAddPanelHandler>();
    routes.irWait = opening<IrWaitPanelHandler>();
    routes.irLearn = opening<IrLearnPanelHandler>();
    routes.closeIrLearn = [](const PanelParam&) { IrLearnPanelHandler::singleton()->close(); };
    routes.remoterAddFavorite = opening<RemoterAddFavoritePanelHandler>();
    routes.remoterAirConfigure = opening<RemoterAirConfigurePanelHandler>();
}

}  // namespace hovrel
