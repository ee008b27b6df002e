/*
 * Drives the application through its real screens for the tests built on this base class. A test
 * calls logInAs() first, which launches the application on the stage, fills in the login screen
 * and waits for a home screen. The other helpers then tap nodes through the pointer driver and
 * poll with runUntil until the screens or the server show the result. Screens are reached through
 * their handlers' singletons, so the helpers need no reference handed over between steps. What the
 * server received is read over a separate control channel.
 */
#include "ui_end_to_end_test.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/tween/tween.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hovrel::testing {

// The stage has its size and host before launch() hands it to the application, and the pointer
// driver is bound to this same stage, so its taps reach what the application draws.
UiEndToEndTest::UiEndToEndTest() : stage(std::make_shared<rt::Stage>()) {
    stage->setSize(HovrelMobile::WINDOW_WIDTH, HovrelMobile::WINDOW_HEIGHT);
    stage->setHost(&host);
    pointer = std::make_unique<rt::testing::PointerDriver>(*stage);
}

UiEndToEndTest::~UiEndToEndTest() = default;

void UiEndToEndTest::launch() {
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    ASSERT_TRUE(runUntil([this] { return login()->isActived() && atRest(); })) << "the login screen did not come to rest";
}

// Counts running tweens and nothing else. A list that coasts after a drag runs on a timer, so it
// can still be moving when this is true.
bool UiEndToEndTest::atRest() { return rt::Tween::runningCount() == 0; }

bool UiEndToEndTest::waitForRest(int limitMs) { return runUntil(atRest, limitMs); }

const std::shared_ptr<LoginPanelHandler>& UiEndToEndTest::login() const { return LoginPanelHandler::singleton(); }

// Sets the text of the fields directly, without key events. The login screen must already be up,
// as it is after launch() or a logout.
void UiEndToEndTest::typeLogin(const std::string& name, const std::string& password) {
    std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfLoginName"))->setText(name);
    std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfPassword"))->setText(password);
}

void UiEndToEndTest::tapLogin() { tap(*login()->getInstanceSurface("btnLogin")); }

// Launches the application each time, so it belongs at the start of a test. To log in again later,
// use typeLogin() and tapLogin().
void UiEndToEndTest::logInAs(const std::string& name, const std::string& password) {
    launch();
    typeLogin(name, password);
    tapLogin();
    ASSERT_TRUE(runUntil([this] { return onHome() && atRest(); })) << name << " reached no home screen";
}

bool UiEndToEndTest::onHome() const {
    return GroupManagerPanelHandler::singleton()->isActived() || GroupManagerOvanePanelHandler::singleton()->isActived();
}

void UiEndToEndTest::tap(const rt::DisplayObject& node) { pointer->tap(node); }

// Looks at the topmost panel alone: a dialog covered by another panel gives nullptr, just as an
// empty stack does.
std::shared_ptr<ConfirmPanelHandler> UiEndToEndTest::topDialog() const {
    const auto panels = PanelManager::singleton()->children();
    return panels.empty() ? nullptr : std::dynamic_pointer_cast<ConfirmPanelHandler>(panels.back());
}

// The wait's result is not used; the top is asked again instead. A dialog that is still moving
// when the limit is reached is therefore returned too.
std::shared_ptr<ConfirmPanelHandler> UiEndToEndTest::waitForDialog(int limitMs) {
    runUntil([this] { return topDialog() != nullptr && atRest(); }, limitMs);
    return topDialog();
}

// Compares with the tapped dialog instead of waiting for no dialog, so a following dialog that
// takes its place also ends the wait. Holding the pointer keeps the old dialog alive, so its
// address cannot be reused by the next one.
void UiEndToEndTest::tapOk() {
    const auto dialog = topDialog();
    ASSERT_TRUE(dialog) << "no dialog on top";
    tap(*dialog->getInstanceSurface("btnYES2"));
    ASSERT_TRUE(runUntil([&] { return topDialog() != dialog && atRest(); })) << "the dialog stayed";
}

namespace {

constexpr std::size_t LEAST_MENU_ROWS = 9;
constexpr int DRAG_TRIES = 4;
constexpr int FLING_LIMIT_MS = 1500;

// Accepts null: the cast of a null pointer gives null, and the caption is then empty.
std::string captionOf(const rt::DisplayObject* button) {
    auto drawn = dynamic_cast<const rt::DisplayObjectContainer*>(button);
    auto field = drawn ? std::dynamic_pointer_cast<rt::TextField>(drawn->getChildByName("tfCaption")) : nullptr;
    return field ? field->text() : "";
}

// Rows whose button is not placed yet stay in the result as nullptr, so callers must check each
// entry.
std::vector<std::shared_ptr<rt::DisplayObject>> settingsRowButtons() {
    std::vector<std::shared_ptr<rt::DisplayObject>> buttons;
    for (const auto& item : SystemSettingPanelHandler::singleton()->list()->items())
        buttons.push_back(item->getInstanceSurface(MenuButtonItemHandler::BUTTON));
    return buttons;
}

}  // namespace

void UiEndToEndTest::openSettingsMenu() {
    const auto& ovane = GroupManagerOvanePanelHandler::singleton();
    const auto& plain = GroupManagerPanelHandler::singleton();
    // The two handlers have different types, so both are cast to their shared base for the
    // conditional operator.
    const auto& home = ovane->isActived() ? static_cast<const PanelHandler&>(*ovane) : static_cast<const PanelHandler&>(*plain);
    tap(*home.getInstanceSurface("btnSetting"));
    ASSERT_TRUE(runUntil([] {
        const auto buttons = settingsRowButtons();
        return SystemSettingPanelHandler::singleton()->isActived() && atRest() && buttons.size() >= LEAST_MENU_ROWS &&
               std::all_of(buttons.begin(), buttons.end(), [](const auto& button) { return button != nullptr; });
    })) << "the settings menu did not open";
}

void UiEndToEndTest::tapSettingsRow(const std::string& caption) {
    for (const auto& button : settingsRowButtons()) {
        if (!button || captionOf(button.get()) != caption) continue;
        const auto inView = [&] { return pointer->centreOf(*button).y <= HovrelMobile::WINDOW_HEIGHT - 60; };
        for (int drag = 0; drag < DRAG_TRIES && !inView(); ++drag) {
            pointer->drag({320, 800}, {320, 400});
            // Stops waiting as soon as the coasting list brings the row into view. Another drag
            // follows only if the row is still too low when the limit is reached.
            runUntil(inView, FLING_LIMIT_MS);
        }
        tap(*button);
        return;
    }
    ADD_FAILURE() << "no settings row " << caption;
}

// Counts over everything the control channel reports, so the number grows through the test. A
// request without an opcode is treated as having an empty one.
int UiEndToEndTest::requestsOf(const std::string& opcode) {
    const auto requests = control().requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& request) { return request.value("opcode", "") == opcode; }));
}

// Takes a total, not an increase: to wait for a second request, pass 2. More requests than asked
// for also satisfy it.
bool UiEndToEndTest::waitForRequests(const std::string& opcode, int count, int limitMs) {
    return runUntil([&] { return requestsOf(opcode) >= count; }, limitMs);
}

// The connection object is made on the first call and then kept for the rest of the test.
DevServerControl& UiEndToEndTest::control() {
    if (!_control) _control = std::make_unique<DevServerControl>(server().host(), server().controlPort());
    return *_control;
}

}  // namespace hovrel::testing
