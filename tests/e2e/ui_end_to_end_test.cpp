#include "ui_end_to_end_test.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/tween/tween.h"

#include <algorithm>

namespace hovrel::testing {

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

bool UiEndToEndTest::atRest() { return rt::Tween::runningCount() == 0; }

bool UiEndToEndTest::waitForRest(int limitMs) { return runUntil(atRest, limitMs); }

const std::shared_ptr<LoginPanelHandler>& UiEndToEndTest::login() const { return LoginPanelHandler::singleton(); }

void UiEndToEndTest::typeLogin(const std::string& name, const std::string& password) {
    std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfLoginName"))->setText(name);
    std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfPassword"))->setText(password);
}

void UiEndToEndTest::tapLogin() { tap(*login()->getInstanceSurface("btnLogin")); }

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

std::shared_ptr<ConfirmPanelHandler> UiEndToEndTest::topDialog() const {
    const auto panels = PanelManager::singleton()->children();
    return panels.empty() ? nullptr : std::dynamic_pointer_cast<ConfirmPanelHandler>(panels.back());
}

std::shared_ptr<ConfirmPanelHandler> UiEndToEndTest::waitForDialog(int limitMs) {
    runUntil([this] { return topDialog() != nullptr && atRest(); }, limitMs);
    return topDialog();
}

void UiEndToEndTest::tapOk() {
    const auto dialog = topDialog();
    ASSERT_TRUE(dialog) << "no dialog on top";
    tap(*dialog->getInstanceSurface("btnYES2"));
    ASSERT_TRUE(runUntil([&] { return topDialog() != dialog && atRest(); })) << "the dialog stayed";
}

int UiEndToEndTest::requestsOf(const std::string& opcode) {
    const auto requests = control().requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& request) { return request.value("opcode", "") == opcode; }));
}

bool UiEndToEndTest::waitForRequests(const std::string& opcode, int count, int limitMs) {
    return runUntil([&] { return requestsOf(opcode) >= count; }, limitMs);
}

DevServerControl& UiEndToEndTest::control() {
    if (!_control) _control = std::make_unique<DevServerControl>(server().host(), server().controlPort());
    return *_control;
}

}  // namespace hovrel::testing
