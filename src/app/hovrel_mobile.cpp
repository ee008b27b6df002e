/*
 * Starts the application in two stages. The constructor sets up the services and the screens'
 * routes, and onAddedToStage then builds the panel layer and opens the login screen, so no screen
 * opens before its routes exist. Afterwards the stage's activation events drive Api::active, and a
 * session ended by the request layer leads back to the login. launch runs both stages in the right
 * order.
 */
#include "app/hovrel_mobile.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/api.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/accounts/accounts_routes.h"
#include "app/screens/area/area_routes.h"
#include "app/screens/compose/compose_routes.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/keys/keys_routes.h"
#include "app/screens/naming/naming_routes.h"
#include "app/screens/login/login_routes.h"
#include "app/screens/logs/logs_routes.h"
#include "app/screens/menus/menu_routes.h"
#include "app/screens/schedule/schedule_routes.h"
#include "app/screens/remote/remote_routes.h"
#include "app/screens/settings/settings_routes.h"
#include "app/screens/trace/trace_routes.h"
#include "app/screens/devices/devices_routes.h"
#include "app/screens/monitor/monitor_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/device/device_language.h"
#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/loop.h"

#include <exception>
#include <string>
#include <vector>

namespace hovrel {

HovrelMobile::HovrelMobile(const std::shared_ptr<rt::Stage>& stage, std::optional<Server> server) : _stage(stage) {
    stage->setColor(0x000000);
    rt::Loop::current().setErrorHook([](const rt::UncaughtError& error) { Api::log(describe(error)); });
    GestureHelper::install(stage);
    StorageManager::loadSaveSetting();
    AccessorWrapper::setup();
    installLoadHandler();
    chooseLanguage();
    hookBackKey();
    // Comes after the configuration is set up, because without a given server the hosts and the
    // port are read from it.
    setupApi(std::move(server));
    installAreaRoutes();
    installNamingRoutes();
    installLogsRoutes();
    installComposeRoutes();
    installRemoteRoutes();
    installAccountsRoutes();
    installLoginRoutes();
    installMenuRoutes();
    installSettingsRoutes();
    installTraceRoutes();
    installMonitorRoutes();
    installDevicesRoutes();
    installScheduleRoutes();
    installKeysRoutes();
}

std::shared_ptr<HovrelMobile> HovrelMobile::launch(const std::shared_ptr<rt::Stage>& stage,
                                                   std::optional<Server> server) {
    auto root = std::make_shared<HovrelMobile>(stage, std::move(server));
    stage->addChild(root);
    root->onAddedToStage();
    return root;
}

void HovrelMobile::onAddedToStage() {
    auto stage = _stage.lock();
    if (_started || !stage) return;
    // Set only once the stage is known to exist, so a call made without one does not use up the
    // single start. It is set before the work below, so a nested call returns at once.
    _started = true;
    const auto& panels = PanelManager::singleton();
    panels->setup(stage, {{"windowWidth", WINDOW_WIDTH}, {"windowHeight", WINDOW_HEIGHT}});
    _deactivateListener = stage->addEventListener(rt::EventType::Deactivate, [](rt::Event&) { Api::active(false); });
    // The empty callback is not null, so Api::load marks the "active" request as wanting a result
    // and holds it until the answer comes.
    _activateListener =
        stage->addEventListener(rt::EventType::Activate, [](rt::Event&) { Api::active(true, [](const auto&) {}); });
    addChild(panels);
    panels->resized();  // the stage has its size already; later sizes come with its resizes
    // The login panel is a singleton, so a forgotten session starts the same panel again instead
    // of stacking a second one.
    _sessionEndedListener = makeMessageCallback([](const GameMessage&) { LoginPanelHandler::singleton()->start(); });
    Publisher::install(Api::EVENT_TYPE_SESSION_ENDED, _sessionEndedListener);
    LoginPanelHandler::singleton()->start();
}

// The error's own message wins. Without one, the stored exception is rethrown, the only standard
// way to look inside an exception_ptr. With neither, the text is empty.
std::string HovrelMobile::describe(const rt::UncaughtError& error) {
    if (!error.message.empty() || !error.exception) return error.message;
    try {
        std::rethrow_exception(error.exception);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "unknown error";
    }
}

void HovrelMobile::installLoadHandler() {
    AccessorFactory::singleton().loadHandler(
        [](const std::string& id, AccessorFactory::LoadCallback cb, std::int64_t version) {
            // The success callback ignores the answer and reads the cache, which works because the
            // request layer moves an answer's records into the cache before it calls back. A
            // failure drops the error code and hands the caller null.
            Api::readObject(
                id, version,
                [id, cb](const auto&) {
                    if (cb) cb(AccessorFactory::singleton().loadFromCache(id));
                },
                [cb](int) {
                    if (cb) cb(nullptr);
                });
        });
}

void HovrelMobile::chooseLanguage() const {
    LanguageManager::singleton().useDeviceLanguage(rt::deviceLanguageCode());
}

void HovrelMobile::hookBackKey() {
    if (auto stage = _stage.lock())
        _keyListener = stage->addEventListener(rt::EventType::KeyDown, [](rt::Event& event) {
            // The test for the key comes first, so other keys never reach the back handlers. A
            // false result from publish consumes the event; a true one leaves it to whatever
            // handles it next.
            if (event.keyCode() == rt::KeyCode::BACK && !BackKeyHandler::publish()) event.consume();
        });
}

void HovrelMobile::setupApi(std::optional<Server> server) {
    // A given server replaces both the hosts and the port; the two sources are never mixed.
    if (server) {
        Api::setup(std::move(server->hosts), server->port);
        return;
    }
    const auto& configuration = ConfigureManager::singleton();
    std::vector<std::string> servers;
    // Entries that are not strings are skipped, so a list of "a", 5 and "b" gives two servers.
    // Without a list the vector stays empty, and Api::setup logs that and later starts make no
    // connection.
    if (const auto* list = configuration.getList("sys.servers"))
        for (const auto& server : *list)
            if (server.is_string()) servers.push_back(server.get<std::string>());
    Api::setup(std::move(servers), configuration.getInt("sys.port").value_or(0));
}

}  // namespace hovrel
