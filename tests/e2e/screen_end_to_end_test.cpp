/*
 * Drives the application through its display tree: it launches it on a stage, sends touches
 * through a pointer driver and runs the loop while gestures and fades take their time. logInAs
 * comes first, since it launches the application whose panels the other helpers look up. Taps and
 * presses end in a fixed settling time rather than in a condition. Dialog helpers look at the last
 * child of the panel manager, and what the server received is read over a separate control
 * connection.
 */
#include "screen_end_to_end_test.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <stdexcept>

namespace hovrel::testing {
namespace {

// Long enough for a tap to be delivered (200 ms) and a fade-out (500 ms) to end.
constexpr int SETTLE_MS = 900;
// A press is a touch held for the press delay; this holds it a little longer.
constexpr int PRESS_HOLD_MS = 3200;

}  // namespace

// The pointer driver is made last, on a stage that already has its size and host.
ScreenEndToEndTest::ScreenEndToEndTest() : stage(std::make_shared<rt::Stage>()) {
    stage->setSize(HovrelMobile::WINDOW_WIDTH, HovrelMobile::WINDOW_HEIGHT);
    stage->setHost(&host);
    pointer = std::make_unique<rt::testing::PointerDriver>(*stage);
}

ScreenEndToEndTest::~ScreenEndToEndTest() = default;

bool ScreenEndToEndTest::logInAs(const std::string& name, const std::string& password) {
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    // The login screen gets time to appear before its fields are looked up.
    settle();
    const auto& login = LoginPanelHandler::singleton();
    typeInto(*login, "tfLoginName", name);
    typeInto(*login, "tfPassword", password);
    tapChild(*login, "btnLogin");
    // An account lands on one of two home screens, and either counts as logged in.
    const bool home = runUntil([] {
        return GroupManagerPanelHandler::singleton()->isActived() || GroupManagerOvanePanelHandler::singleton()->isActived();
    });
    settle();
    return home;
}

// The condition never holds, so the loop runs for the whole 900 ms: 200 for the tap and 500 for
// the fade leave 200 to spare.
void ScreenEndToEndTest::settle() { runUntil([] { return false; }, SETTLE_MS); }

void ScreenEndToEndTest::tap(const rt::DisplayObject& node) {
    pointer->tap(node);
    settle();
}

// A missing child throws, which names the instance and ends the test here.
void ScreenEndToEndTest::tapChild(const PanelHandler& panel, const char* instance) {
    auto node = panel.getInstanceSurface(instance);
    if (!node) throw std::logic_error(std::string("ScreenEndToEndTest: no child ") + instance);
    tap(*node);
}

void ScreenEndToEndTest::press(const rt::DisplayObject& node) {
    pointer->press(node);
    // The finger stays down for the full 3200 ms whatever the press brings up; with the settling a
    // press takes about 4.1 s.
    runUntil([] { return false; }, PRESS_HOLD_MS);
    pointer->release({0, 0});
    settle();
}

// Sets the text on the field directly, without focus or key strokes.
void ScreenEndToEndTest::typeInto(const PanelHandler& panel, const char* instance, const std::string& text) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(instance));
    if (!field) throw std::logic_error(std::string("ScreenEndToEndTest: no text field ") + instance);
    field->setText(text);
}

// The last child is the topmost. Null when the stack is empty or its top is no PanelHandler;
// topDialog passes that null on.
std::shared_ptr<PanelHandler> ScreenEndToEndTest::topPanel() const {
    const auto panels = PanelManager::singleton()->children();
    return panels.empty() ? nullptr : std::dynamic_pointer_cast<PanelHandler>(panels.back());
}

std::shared_ptr<ConfirmPanelHandler> ScreenEndToEndTest::topDialog() const {
    return std::dynamic_pointer_cast<ConfirmPanelHandler>(topPanel());
}

std::string ScreenEndToEndTest::topDialogText() const {
    auto dialog = topDialog();
    return dialog ? dialog->info() : "";
}

// When no dialog comes within the limit the result is "", the same as for a dialog without text.
std::string ScreenEndToEndTest::awaitDialog() {
    runUntil([&] { return topDialog() != nullptr; });
    settle();
    return topDialogText();
}

void ScreenEndToEndTest::tapOk() {
    auto dialog = topDialog();
    if (!dialog) throw std::logic_error("ScreenEndToEndTest: no dialog to confirm");
    // The two dialog styles name their OK differently. A button can be present but hidden, so the
    // first visible one is tapped.
    for (const char* name : {"btnYES2", "btnYES"})
        if (auto button = dialog->getInstanceSurface(name); button && button->visible()) return tap(*button);
    throw std::logic_error("ScreenEndToEndTest: the top dialog shows no OK button");
}

// Stops at the first index that gives no MovieClip; items behind such a gap are not returned.
std::vector<std::shared_ptr<rt::MovieClip>> ScreenEndToEndTest::listItems(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    for (int i = 0;; ++i) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
        if (!item) return found;
        found.push_back(item);
    }
}

std::string ScreenEndToEndTest::textOf(const rt::DisplayObject& parent, const char* name) {
    const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&parent);
    auto field = container ? std::dynamic_pointer_cast<rt::TextField>(container->getChildByName(name)) : nullptr;
    return field ? field->text() : "";
}

std::vector<ScreenEndToEndTest::Json> ScreenEndToEndTest::requestsOf(const std::string& opcode) {
    std::vector<Json> found;
    // A request without an opcode reads as "" and so matches no named one.
    for (const auto& request : control().requests())
        if (request.value("opcode", "") == opcode) found.push_back(request);
    return found;
}

// Connects on first use and keeps the connection object for the rest of the test.
DevServerControl& ScreenEndToEndTest::control() {
    if (!_control) _control = std::make_unique<DevServerControl>(server().host(), server().controlPort());
    return *_control;
}

}  // namespace hovrel::testing
