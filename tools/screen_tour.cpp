// The screen tour: runs the application offscreen against a server, logs in
// and writes PNGs of what a person would see, for people to look at.
//
//   screen_tour [--host H --port P] [--login NAME PASSWORD]... [--out DIR]
//
// Without --port it starts the development server itself (on a free loopback
// port). Each --login (default: owner/owner123 and ovane/ovane123, the two
// kinds of home screen) is taken in turn: first with a wrong password, which
// gives the error dialog, then with its own, which reaches the home screen.
// Files: login.png, error_dialog.png, home_<name>.png; with the first login
// also compose_name.png, compose_selection_group.png, compose_selection_scene.png,
// menu_group.png, menu_scene.png, menu_relay.png, schedule_relay.png,
// schedule_scene.png, ir_detected_setting.png;
// then, with its own server, the area control screens and the first-run
// naming of the demo installation: area_plain.png (owner), area_<tab>.png for each tab of the
// type-1 area (ovane) and naming.png (fresh), then the remote-control dialogs
// over the type-1 area: remote_add.png, remote_ir_wait.png, remote_ir_learn.png,
// remote_favorite.png and remote_air_configure.png; before those the record
// screens: status_area.png, status_switch.png, status_curtain.png,
// status_scene.png, message_log.png, alarm_record.png and operation_log.png
// (owner) and family_status.png (ovane).
// From the settings menu of each login: settings_<name>.png,
// timezone_<name>.png, ir_length_countdown_<name>.png, monitor_<name>.png,
// devices_<name>.png and offline_<name>.png.
// Each shot is drawn as the window draws: only what changed since the shot
// before; a shot that differs from a full drawing fails the tour.

#include "app/screens/accounts/notification_account_create_panel_handler.h"
#include "app/screens/accounts/notification_accounts_panel_handler.h"
#include "app/screens/accounts/notification_setting_mobile_group_panel_handler.h"
#include "app/screens/accounts/notification_setting_panel_handler.h"
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"
#include "app/screens/accounts/password_panel_handler.h"
#include "app/screens/accounts/register_user_create_panel_handler.h"
#include "app/screens/accounts/register_user_panel_handler.h"
#include "app/dialogs/auto_ir_length_flow.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/screens/devices/device_manager_panel_handler.h"
#include "app/screens/devices/offline_manager_panel_handler.h"
#include "app/screens/monitor/monitor_setting_panel_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/timezone_selector_panel_handler.h"
#include "framework/ui/components/button_handler.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/area/group_device_manager_panel_handler.h"
#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/keys/clone_group_confirm_panel_handler.h"
#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/logs/notification_alarm_panel_handler.h"
#include "app/screens/logs/notification_log_panel_handler.h"
#include "app/screens/naming/relay_rename_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/qt/qt_event_wait.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/qt/network/qt_socket_factory.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/render_to_image.h"
#include "runtime/storage/file_local_storage.h"
#include "runtime/text/text_field.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int WAIT_LIMIT_MS = 15000;
// Longer than any fade of the panels, so that a screen is drawn at rest.
constexpr int SETTLE_MS = 700;

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::vector<std::pair<std::string, std::string>> logins;
    std::string out = "screen_tour";
};

bool runUntil(const std::function<bool()>& done, int limitMs = WAIT_LIMIT_MS) {
    return rt::qt::runEventsUntil(done, limitMs);
}

void settle() {
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() >= SETTLE_MS; });
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--login" && i + 2 < argc) {
            options.logins.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            std::cerr << "usage: screen_tour [--host H --port P] [--login NAME PASSWORD]... [--out DIR]\n";
            return std::nullopt;
        }
    }
    if (options.logins.empty()) options.logins = {{"owner", "owner123"}, {"ovane", "ovane123"}};
    return options;
}

// The development server on a free loopback port; the port, or 0 when it did not start.
int startDevServer(QProcess& server) {
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start("python3", {"-B", HOVREL_DEVSERVER, "--host", "127.0.0.1", "--port", "0"});
    const QByteArray ready = "devserver listening on ";
    int port = 0;
    runUntil([&] {
        while (server.canReadLine()) {
            const QByteArray line = server.readLine().trimmed();
            if (line.startsWith(ready)) port = line.mid(line.lastIndexOf(':') + 1).toInt();
        }
        return port != 0 || server.state() == QProcess::NotRunning;
    });
    return port;
}

class Tour {
public:
    Tour(std::shared_ptr<rt::Stage> stage, QString out) : _stage(std::move(stage)), _out(std::move(out)) {}

    bool shoot(const QString& name) {
        settle();
        const QString path = _out + "/" + name + ".png";
        const QImage full = rt::qt::renderToImage(*_stage);
        const bool same = drawAsTheWindowDoes(full);
        const bool saved = _drawn.save(path);
        std::cout << (saved ? "wrote " : "could not write ") << path.toStdString() << "\n";
        if (!same) {
            std::cerr << path.toStdString() << ": drawing only what changed differs from a full drawing\n";
            _drawn = full;
        }
        return saved && same;
    }

    // Draws on the image of the last shot only what changed since, as the
    // window does; whether that gives the full drawing.
    bool drawAsTheWindowDoes(const QImage& full) {
        const std::vector<rt::Rect> damage = _stage->takeDamage();
        if (_drawn.size() != full.size()) {
            _drawn = full;
            return true;
        }
        rt::qt::renderDamage(_drawn, *_stage, damage);
        return _drawn == full;
    }

    void typeLogin(const std::string& name, const std::string& password) {
        const auto& login = hovrel::LoginPanelHandler::singleton();
        for (auto [field, text] : {std::pair{"tfLoginName", name}, std::pair{"tfPassword", password}}) {
            if (auto input = std::dynamic_pointer_cast<rt::TextField>(login->getInstanceSurface(field)))
                input->setText(text);
        }
        for (const char* hint : {"tfLoginNameInfo", "tfPasswordInfo"})
            if (auto node = login->getInstanceSurface(hint)) node->setVisible(false);
    }

    void tapLogin() {
        auto button = std::dynamic_pointer_cast<rt::MovieClip>(
            hovrel::LoginPanelHandler::singleton()->getInstanceSurface("btnLogin"));
        if (button) hovrel::StateButtonHelper::click(button, 0);
    }

    // Presses and releases at the centre of OK of the dialog on top, as a finger would.
    void tapOkOfDialog() {
        auto dialog = std::dynamic_pointer_cast<hovrel::PanelHandler>(topPanel());
        auto ok = dialog ? dialog->getInstanceSurface("btnYES2") : nullptr;
        if (!ok) return;
        const rt::Rect bounds = ok->getBounds(nullptr);
        const rt::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        _stage->pointerDown(centre);
        _stage->pointerUp(centre);
    }

    std::shared_ptr<hovrel::PanelHandler> topPanelHandler() const {
        return std::dynamic_pointer_cast<hovrel::PanelHandler>(topPanel());
    }

    // The top panel of the stack, the confirmation dialog when one is open.
    std::shared_ptr<rt::DisplayObject> topPanel() const {
        const auto& panels = hovrel::PanelManager::singleton();
        return panels->numChildren() == 0 ? nullptr : panels->getChildAt(panels->numChildren() - 1);
    }

private:
    std::shared_ptr<rt::Stage> _stage;
    QString _out;
    // What the last shot showed.
    QImage _drawn;
};

// Closes the screen on top, as its Back button does, and waits for its fade-out.
void closeTop(Tour& tour) {
    if (auto panel = std::dynamic_pointer_cast<hovrel::PanelHandler>(tour.topPanel())) panel->close();
    settle();
}

// The composition: the name step, the device selection of a group (started
// with the first group's members) and of a scene.
bool tourComposition(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    const auto& gateway = hovrel::HelperManager::gateway();
    const auto groups = gateway ? gateway->groups() : std::vector<std::string>{};
    auto group = groups.empty() ? nullptr
                                : hovrel::AccessorFactory::singleton().loadFromCacheAs<hovrel::MobileGroup>(groups.front());
    Route::open(&Route::mobileGroupCreateStepName, {{"cbNext", std::function<void(const std::string&)>()}});
    if (auto name = hovrel::MobileGroupCreateStepNamePanelHandler::singleton()->getInstanceSurface("tfName"))
        std::dynamic_pointer_cast<rt::TextField>(name)->setText("Study");
    bool ok = tour.shoot("compose_name");
    rt::Json members = rt::Json::array();
    if (group)
        for (const auto member : group->slaves()) members.push_back({{"deviceId", member.key}, {"value", member.value}});
    Route::open(&Route::mobileGroupCreateStepDevice, {{"slaves", members}});
    ok = tour.shoot("compose_selection_group") && ok;
    closeTop(tour);
    Route::open(&Route::mobileGroupCreateStepDevice, {{"isScene", true}});
    settle();  // the rows sort in, then the list shows its end: the keys of the remote controls
    const auto& selection = hovrel::MobileGroupDeviceSettingPanelHandler::singleton();
    hovrel::ScrollPanelHelper::scrollItem(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selection->getInstanceSurface(selection->DEVICE_LIST)), 1 << 20);
    ok = tour.shoot("compose_selection_scene") && ok;
    closeTop(tour);
    closeTop(tour);
    return ok;
}

// As the logout of the settings menu does: the login screen over the home screen.
void logOut() {
    hovrel::Api::logout();
    hovrel::LoginPanelHandler::singleton()->start();
    settle();
}

bool onHome() {
    return hovrel::GroupManagerPanelHandler::singleton()->isActived() ||
           hovrel::GroupManagerOvanePanelHandler::singleton()->isActived();
}

std::shared_ptr<rt::MovieClip> itemOf(const hovrel::PanelHandler& screen, const char* list, int index) {
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.getInstanceSurface(list));
    return clip ? std::dynamic_pointer_cast<rt::MovieClip>(hovrel::ScrollPanelHelper::getItem(clip, index)) : nullptr;
}

// A tap on a static button, as its gesture would deliver it.
void click(const std::shared_ptr<rt::MovieClip>& button) {
    if (button) hovrel::StateButtonHelper::click(button, hovrel::StateButtonHelper::getState(button));
}

// Logs `name` in again and opens the control screen of the first area of
// `home`, its home screen (the home screens of earlier logins stay open beneath).
bool openFirstArea(Tour& tour, const std::string& name, const std::string& password, const hovrel::PanelHandler& home) {
    logOut();
    tour.typeLogin(name, password);
    tour.tapLogin();
    if (!runUntil([] { return !hovrel::LoginPanelHandler::singleton()->isActived() && onHome(); })) return false;
    settle();
    auto row = itemOf(home, "groupList", 0);
    click(row ? std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnSetting")) : nullptr);
    return true;
}

// The plain control screen (owner), every tab of the type-1 control screen
// (ovane) and the first-run naming (fresh).
bool tourAreaScreens(Tour& tour) {
    bool ok = openFirstArea(tour, "owner", "owner123", *hovrel::GroupManagerPanelHandler::singleton()) &&
              runUntil([] { return hovrel::GroupDeviceManagerPanelHandler::singleton()->isActived(); }) &&
              tour.shoot("area_plain");
    hovrel::GroupDeviceManagerPanelHandler::singleton()->close();

    const auto& area = hovrel::GroupDeviceManagerOvanePanelHandler::singleton();
    ok = openFirstArea(tour, "ovane", "ovane123", *hovrel::GroupManagerOvanePanelHandler::singleton()) && runUntil([&] { return area->isActived(); }) && ok;
    const char* const tabs[] = {"switches", "curtains", "scenes", "remoter_tv", "remoter_other", "remoter_air", "remoter_add"};
    int index = 0;
    for (const char* tab : tabs) {
        settle();
        click(itemOf(*area, "menuList", index++));
        ok = tour.shoot(QString("area_") + tab) && ok;
    }
    area->close();

    logOut();
    tour.typeLogin("fresh", "fresh123");
    tour.tapLogin();
    const auto& naming = hovrel::RelayRenamePanelHandler::singleton();
    const bool named = runUntil([&] { return naming->isActived(); });
    if (named) runUntil([] { return false; }, static_cast<int>(hovrel::RelayRenamePanelHandler::REFRESH_DELAY_MS) + 200);
    return named && tour.shoot("naming") && ok;
}

// The long-press menus of the first group, of its first scene and of the
// first relay of the gateway's IR switch (which shows IR Control Setting).
bool tourMenus(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    const auto& factory = hovrel::AccessorFactory::singleton();
    const auto& gateway = hovrel::HelperManager::gateway();
    const auto groups = gateway ? gateway->groups() : std::vector<std::string>{};
    auto group = groups.empty() ? nullptr : factory.loadFromCacheAs<hovrel::MobileGroup>(groups.front());
    std::string relayId;
    if (gateway)
        for (const auto& nodeId : gateway->nodes()) {
            auto node = factory.loadFromCacheAs<hovrel::Node>(nodeId);
            if (node && node->definition() == hovrel::Node::NODE_DEFINE_IRSWITCH && relayId.empty())
                for (const auto& deviceId : node->devices())
                    if (factory.loadFromCacheAs<hovrel::Relay>(deviceId) && relayId.empty()) relayId = deviceId;
        }
    bool ok = true;
    Route::open(&Route::settingMenuMobileGroup, {{"mobileGroupId", group ? group->id() : ""}});
    ok = tour.shoot("menu_group") && ok;
    closeTop(tour);
    const std::string sceneId = group && !group->scenes().empty() ? group->scenes().front() : "";
    Route::open(&Route::settingMenuMobileScene, {{"mobileSceneId", sceneId}, {"mobileGroupId", group ? group->id() : ""}});
    ok = tour.shoot("menu_scene") && ok;
    closeTop(tour);
    Route::open(&Route::settingMenuRelay, {{"relayId", relayId}});
    ok = tour.shoot("menu_relay") && ok;
    closeTop(tour);
    return ok;
}

// The screens of the settings menu's rows that this family draws: the
// unattended monitoring, the device manager and its offline list.
bool tourMenuScreens(Tour& tour, const QString& suffix) {
    using Route = hovrel::ScreenRoutes;
    Route::open(&Route::monitorSetting);
    bool ok = tour.shoot("monitor" + suffix);
    hovrel::MonitorSettingPanelHandler::singleton()->close();
    Route::open(&Route::deviceManager);
    ok = tour.shoot("devices" + suffix) && ok;
    hovrel::OfflineManagerPanelHandler::singleton()->start();
    ok = tour.shoot("offline" + suffix) && ok;
    hovrel::OfflineManagerPanelHandler::singleton()->close();
    hovrel::DeviceManagerPanelHandler::singleton()->close();
    settle();
    return ok;
}

// The settings menu of the logged-in account, the zone selector it opens and
// the calibration's countdown, each shot; everything opened is closed again.
bool tourSettings(Tour& tour, const std::string& name) {
    const QString suffix = QString::fromStdString("_" + name);
    const auto& menu = hovrel::SystemSettingPanelHandler::singleton();
    hovrel::ScreenRoutes::open(&hovrel::ScreenRoutes::systemSetting);
    bool ok = runUntil([&] { return menu->isActived(); }) && tour.shoot("settings" + suffix);

    const auto& selector = hovrel::TimezoneSelectorPanelHandler::singleton();
    selector->start();
    ok = runUntil([&] { return selector->isActived(); }) && tour.shoot("timezone" + suffix) && ok;
    selector->close();

    hovrel::AutoIrLengthFlow::run(hovrel::AutoIrLengthFlow::MONITOR_SECONDS);
    settle();
    if (auto warning = std::dynamic_pointer_cast<hovrel::ConfirmPanelHandler>(tour.topPanel()))
        if (auto yes = std::dynamic_pointer_cast<hovrel::ButtonHandler>(warning->getComponent("btnYES"))) yes->click();
    ok = tour.shoot("ir_length_countdown" + suffix) && ok;
    if (auto countdown = std::dynamic_pointer_cast<hovrel::ConfirmPanelHandler>(tour.topPanel())) countdown->close();
    ok = tourMenuScreens(tour, suffix) && ok;
    menu->close();
    settle();
    return ok;
}

// The remote-control dialogs over the type-1 control screen: the add-remote
// dialog, the IR controller picker, the learning dialog, and the favourite
// and air-preset dialogs, each as the pads open them.
bool tourRemoteDialogs(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    const auto& area = hovrel::GroupDeviceManagerOvanePanelHandler::singleton();
    bool ok = openFirstArea(tour, "ovane", "ovane123", *hovrel::GroupManagerOvanePanelHandler::singleton()) &&
              runUntil([&] { return area->isActived(); });
    settle();
    Route::open(&Route::remoterAdd, {{"groupId", area->groupId()}});
    ok = tour.shoot("remote_add") && ok;
    closeTop(tour);
    Route::open(&Route::irWait, {{"onIrPressed", std::function<void(const std::string&, int)>()}});
    ok = tour.shoot("remote_ir_wait") && ok;
    closeTop(tour);
    Route::open(&Route::irLearn, {{"ir", std::string("-")}, {"irIdx", 0}});
    ok = tour.shoot("remote_ir_learn") && ok;
    closeTop(tour);
    Route::open(&Route::remoterAddFavorite, {{"cbComplete", std::function<bool(const std::string&, int)>()}});
    settle();
    for (auto [field, text] : {std::pair{"tfName", "Sports"}, std::pair{"tfChannel", "105"}})
        if (auto input = std::dynamic_pointer_cast<rt::TextField>(tour.topPanelHandler()->getInstanceSurface(field)))
            input->setText(text);
    ok = tour.shoot("remote_favorite") && ok;
    closeTop(tour);
    Route::open(&Route::remoterAirConfigure, {{"mode", 2}, {"temp", 26}, {"wind", 1}});
    ok = tour.shoot("remote_air_configure") && ok;
    closeTop(tour);
    area->close();
    settle();
    return ok;
}

// The schedule editors of the first relay that has schedule records and of
// a scene, and the auto turn-on dialog of the IR switch's relay.
bool tourSchedules(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    const auto& factory = hovrel::AccessorFactory::singleton();
    const auto& gateway = hovrel::HelperManager::gateway();
    std::string relayId;
    std::string irRelayId;
    std::string sceneId;
    if (gateway) {
        for (const auto& nodeId : gateway->nodes()) {
            auto node = factory.loadFromCacheAs<hovrel::Node>(nodeId);
            if (!node) continue;
            for (const auto& deviceId : node->devices()) {
                auto relay = factory.loadFromCacheAs<hovrel::Relay>(deviceId);
                if (!relay) continue;
                if (relayId.empty() && !relay->schedules().empty()) relayId = deviceId;
                if (irRelayId.empty() && node->definition() == hovrel::Node::NODE_DEFINE_IRSWITCH) irRelayId = deviceId;
            }
        }
        // The last scene of the first group that has scenes (the scenes are read when the editor opens).
        for (const auto& groupId : gateway->groups())
            if (auto group = factory.loadFromCacheAs<hovrel::MobileGroup>(groupId); group && sceneId.empty() && !group->scenes().empty())
                sceneId = group->scenes().back();
    }
    struct Shot {
        const hovrel::ScreenRoute Route::*route;
        const char* key;
        std::string id;
        const char* name;
    };
    const Shot shots[] = {
        {&Route::scheduleRelay, "relayId", relayId, "schedule_relay"},
        {&Route::scheduleScene, "mobileSceneId", sceneId, "schedule_scene"},
        {&Route::irDetectedSetting, "relayId", irRelayId, "ir_detected_setting"},
    };
    bool ok = true;
    for (const Shot& shot : shots) {
        const auto before = tour.topPanel();
        Route::open(shot.route, {{shot.key, shot.id}});
        const bool opened = runUntil([&] { return tour.topPanel() != before; });
        ok = opened && tour.shoot(shot.name) && ok;
        if (opened) closeTop(tour);
    }
    return ok;
}

// The switch-key screens on the demo installation, as the owner sees them:
// the router, the key group setting of a scene key with its clone
// confirmation, the association of a relay that remote-controls another,
// that of the IR switch with its detect-length button, and the virtual
// switch's association; everything opened is closed again.
bool tourKeyScreens(Tour& tour) {
    const std::string node = "00:12:4B:00:1A:00:00:";
    hovrel::ScreenRoutes::open(&hovrel::ScreenRoutes::nodeSetting);
    bool ok = tour.shoot("keys_router");
    hovrel::NodeGroupSettingPanelHandler::singleton()->start({{"deviceId", node + "07_0"}});
    ok = tour.shoot("keys_group_setting") && ok;
    hovrel::CloneGroupConfirmPanelHandler::singleton()->start();
    ok = tour.shoot("keys_clone_confirm") && ok;
    closeTop(tour);
    closeTop(tour);
    hovrel::NodeAssociateSettingPanelHandler::singleton()->start({{"deviceId", node + "07_4"}});
    ok = tour.shoot("keys_associate") && ok;
    hovrel::NodeAssociateSettingPanelHandler::singleton()->start({{"deviceId", node + "05_4"}});
    ok = tour.shoot("keys_associate_ir_switch") && ok;
    closeTop(tour);
    hovrel::NodeVSAssociateSettingPanelHandler::singleton()->start({{"deviceId", node + "06_1"}});
    ok = tour.shoot("keys_virtual_switch") && ok;
    closeTop(tour);
    closeTop(tour);
    return ok;
}

}  // namespace

// The account screens, as the owner sees them: the followed accounts (one
// with an old follow password), the follow dialog, the message settings of
// the follow of ovane with its per-device and per-area screens, the aliases
// with their dialog, and the password change.
bool tourAccountScreens(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    const auto type = [](const hovrel::PanelHandler& screen, const char* field, const std::string& text) {
        if (auto input = std::dynamic_pointer_cast<rt::TextField>(screen.getInstanceSurface(field))) input->setText(text);
    };
    const auto button = [](const hovrel::PanelHandler& screen, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(screen.getInstanceSurface(name));
    };
    Route::open(&Route::notificationAccounts);
    bool ok = tour.shoot("accounts_followed");
    hovrel::ButtonHelper::click(button(*hovrel::NotificationAccountsPanelHandler::singleton(), "btnCreate"));
    type(*hovrel::NotificationAccountCreatePanelHandler::singleton(), "tfName", "13900000001");
    type(*hovrel::NotificationAccountCreatePanelHandler::singleton(), "tfPassword", "neighbour1");
    ok = tour.shoot("accounts_follow_dialog") && ok;
    closeTop(tour);
    hovrel::NotificationSettingPanelHandler::singleton()->start({{"gatewayId", "00:12:4B:00:0A:1B:2C:02"}});
    ok = tour.shoot("accounts_message_settings") && ok;
    hovrel::NotificationSettingRelayPanelHandler::singleton()->start({{"gatewayId", "00:12:4B:00:0A:1B:2C:02"}});
    ok = tour.shoot("accounts_message_settings_devices") && ok;
    closeTop(tour);
    hovrel::NotificationSettingMobileGroupPanelHandler::singleton()->start({{"gatewayId", "00:12:4B:00:0A:1B:2C:02"}});
    ok = tour.shoot("accounts_message_settings_areas") && ok;
    closeTop(tour);
    closeTop(tour);
    closeTop(tour);
    Route::open(&Route::registerUser);
    ok = tour.shoot("accounts_aliases") && ok;
    hovrel::ButtonHelper::click(button(*hovrel::RegisterUserPanelHandler::singleton(), "btnCreate"));
    type(*hovrel::RegisterUserCreatePanelHandler::singleton(), "tfName", "13800001111");
    type(*hovrel::RegisterUserCreatePanelHandler::singleton(), "tfPassword", "alias12");
    type(*hovrel::RegisterUserCreatePanelHandler::singleton(), "tfPassword2", "alias12");
    ok = tour.shoot("accounts_alias_dialog") && ok;
    closeTop(tour);
    closeTop(tour);
    Route::open(&Route::password);
    type(*hovrel::PasswordPanelHandler::singleton(), "tfOrigin", "owner123");
    ok = tour.shoot("accounts_password") && ok;
    closeTop(tour);
    return ok;
}

// Logs `name` in again over the screens that are open and waits for its home screen.
bool logInAgain(Tour& tour, const std::string& name, const std::string& password) {
    logOut();
    tour.typeLogin(name, password);
    tour.tapLogin();
    const bool home = runUntil([] { return !hovrel::LoginPanelHandler::singleton()->isActived() && onHome(); });
    settle();
    return home;
}

// The record screens: the four status popups, the message log with the alarm
// record and the operation log of `owner`, then family status of `ovane`.
bool tourRecordScreens(Tour& tour) {
    using Route = hovrel::ScreenRoutes;
    bool ok = logInAgain(tour, "owner", "owner123");
    const std::pair<const char*, hovrel::PanelParam> popups[] = {
        {"status_area", {{"groupId", "mobile_group_living"}, {"state", 1}}},
        {"status_switch", {{"relayId", "00:12:4B:00:1A:00:00:01_4"}}},
        {"status_curtain", {{"relayId", "00:12:4B:00:1A:00:00:03_4"}}},
        {"status_scene", {{"groupId", "mobile_scene_evening"}, {"state", 0}}},
    };
    const Route::Route Route::*routes[] = {&Route::logMobileGroup, &Route::logRelay, &Route::logCurtain, &Route::logMobileScene};
    for (std::size_t i = 0; i < std::size(popups); ++i) {
        Route::open(routes[i], popups[i].second);
        ok = tour.shoot(popups[i].first) && ok;
        closeTop(tour);
    }
    Route::open(&Route::notificationLog);
    ok = tour.shoot("message_log") && ok;
    const auto& log = hovrel::NotificationLogPanelHandler::singleton();
    for (int i = 0; auto row = itemOf(*log, hovrel::NotificationLogPanelHandler::LOG_LIST, i); ++i) {
        if (!row->hasProperty(hovrel::ButtonHelper::CB_CLICK)) continue;
        hovrel::ButtonHelper::click(row);
        break;
    }
    ok = runUntil([] { return hovrel::NotificationAlarmPanelHandler::singleton()->isActived(); }) &&
         tour.shoot("alarm_record") && ok;
    closeTop(tour);
    closeTop(tour);
    Route::open(&Route::systemLog);
    ok = tour.shoot("operation_log") && ok;
    closeTop(tour);

    ok = logInAgain(tour, "ovane", "ovane123") && ok;
    Route::open(&Route::trace);
    ok = tour.shoot("family_status") && ok;
    closeTop(tour);
    return ok;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    auto options = parse(argc, argv);
    if (!options) return 2;

    QProcess server;
    // The area screens are toured on the demo installation only.
    const bool demoInstallation = options->port == 0;
    if (options->port == 0) {
        options->host = "127.0.0.1";
        options->port = startDevServer(server);
        if (options->port == 0) {
            std::cerr << "screen_tour: the development server did not start\n";
            return 1;
        }
    }
    if (!QDir().mkpath(QString::fromStdString(options->out))) {
        std::cerr << "screen_tour: cannot make " << options->out << "\n";
        return 1;
    }

    rt::qt::QtLoop loop;
    rt::Loop::setCurrent(&loop);
    rt::qt::QtSocketFactory sockets;
    rt::SocketFactory::setCurrent(&sockets);
    rt::qt::QtTextEngine textEngine;
    rt::TextEngine::setCurrent(&textEngine);
    QTemporaryDir storageFolder;  // the tour leaves the user's own settings alone
    rt::FileLocalStorage storage(storageFolder.path().toStdString());
    rt::LocalStorage::setCurrent(&storage);

    auto stage = std::make_shared<rt::Stage>();
    stage->setSize(hovrel::HovrelMobile::WINDOW_WIDTH, hovrel::HovrelMobile::WINDOW_HEIGHT);
    auto root = hovrel::HovrelMobile::launch(stage, hovrel::HovrelMobile::Server{{options->host}, options->port});
    Tour tour(stage, QString::fromStdString(options->out));
    bool ok = tour.shoot("login");

    bool firstLogin = true;
    for (const auto& [name, password] : options->logins) {
        if (!firstLogin) logOut();
        if (firstLogin) {
            const auto before = tour.topPanel();
            tour.typeLogin(name, password + "-wrong");
            tour.tapLogin();
            const bool refused = runUntil([&] { return tour.topPanel() != before; });
            ok = refused && tour.shoot("error_dialog") && ok;
            tour.tapOkOfDialog();
            settle();
            firstLogin = false;
        }
        tour.typeLogin(name, password);
        tour.tapLogin();
        const bool home = runUntil(onHome);
        if (!home) std::cerr << "screen_tour: " << name << " did not reach a home screen\n";
        ok = home && tour.shoot(QString::fromStdString("home_" + name)) && ok;
        ok = home && tourSettings(tour, name) && ok;
        if (home && name == options->logins.front().first) ok = tourComposition(tour) && tourAccountScreens(tour) && ok;
        if (home && name == options->logins.front().first) ok = tourMenus(tour) && ok;
        if (home && name == options->logins.front().first) ok = tourSchedules(tour) && ok;
        if (home && demoInstallation && name == options->logins.front().first) ok = tourKeyScreens(tour) && ok;
    }
    if (demoInstallation && !tourRecordScreens(tour)) {
        std::cerr << "screen_tour: the status popups, logs and family status were not all reached\n";
        ok = false;
    }
    if (demoInstallation && !tourAreaScreens(tour)) {
        std::cerr << "screen_tour: the area screens and the naming were not all reached\n";
        ok = false;
    }
    if (demoInstallation && !tourRemoteDialogs(tour)) {
        std::cerr << "screen_tour: the remote-control dialogs were not all reached\n";
        ok = false;
    }

    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(3000);
    }
    // Process-wide services hold timers and sockets of the loop: let them go
    // while the loop and Qt still exist.
    hovrel::resetProcessState();
    return ok ? 0 : 1;
}
