#pragma once

#include "end_to_end_test.h"
#include "support/dev_server_control.h"
#include "support/memory_local_storage.h"
#include "support/pointer_driver.h"
#include "support/recording_stage_host.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
class Stage;
}  // namespace rt

namespace hovrel {
class ConfirmPanelHandler;
class HovrelMobile;
class LoginPanelHandler;
}  // namespace hovrel

namespace hovrel::testing {

// Base of the end-to-end tests that go through the application's real UI:
// the application launched on a stage of the window's size against the
// development server, a finger on the stage, and the server's control
// channel. Every wait is for a condition: a screen that is active and at
// rest, a dialog on top, a request the server received.
class UiEndToEndTest : public EndToEndTest {
protected:
    UiEndToEndTest();
    ~UiEndToEndTest() override;

    // Launches the application and waits until the login screen is at rest.
    void launch();
    // No tween moves anything: fades and slides have ended.
    static bool atRest();
    // Waits until nothing moves; false when something still moves at the limit.
    bool waitForRest(int limitMs = WAIT_LIMIT_MS);

    const std::shared_ptr<LoginPanelHandler>& login() const;
    void typeLogin(const std::string& name, const std::string& password);
    void tapLogin();
    // Launches, logs in through the login screen and waits until a home
    // screen is active and at rest.
    void logInAs(const std::string& name, const std::string& password);
    bool onHome() const;

    // A finger's tap on the centre of `node`; delivers nothing by itself:
    // wait for what the tap should bring about.
    void tap(const rt::DisplayObject& node);
    // The dialog on top of the panel stack, or nullptr.
    std::shared_ptr<ConfirmPanelHandler> topDialog() const;
    // Waits for a dialog on top and at rest; nullptr when none came.
    std::shared_ptr<ConfirmPanelHandler> waitForDialog(int limitMs = WAIT_LIMIT_MS);
    // Taps the top dialog's OK and waits until that dialog has gone.
    void tapOk();

    // Opens the system settings menu with the home screen's settings button
    // and waits until its rows are drawn and at rest.
    void openSettingsMenu();
    // Taps the settings menu's row captioned `caption`, dragged into view
    // first; wait for what the row opens.
    void tapSettingsRow(const std::string& caption);

    // How many requests with `opcode` the server received so far.
    int requestsOf(const std::string& opcode);
    // Waits until the server received `count` requests with `opcode`.
    bool waitForRequests(const std::string& opcode, int count, int limitMs = WAIT_LIMIT_MS);
    DevServerControl& control();

    rt::testing::ScopedMemoryStorage storage;
    std::shared_ptr<rt::Stage> stage;
    rt::testing::RecordingStageHost host;
    std::unique_ptr<rt::testing::PointerDriver> pointer;
    std::shared_ptr<HovrelMobile> root;

private:
    std::unique_ptr<DevServerControl> _control;
};

}  // namespace hovrel::testing
