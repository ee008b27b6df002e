#pragma once

#include "end_to_end_test.h"
#include "support/dev_server_control.h"
#include "support/memory_local_storage.h"
#include "support/pointer_driver.h"
#include "support/recording_stage_host.h"

#include "runtime/json/json.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Stage;
}  // namespace rt

namespace hovrel {
class ConfirmPanelHandler;
class HovrelMobile;
class PanelHandler;
}  // namespace hovrel

namespace hovrel::testing {

// End-to-end tests of the screens as a person reaches them: the application
// on a stage of the design size against the development server, the login
// through the login screen, taps on the display tree.
class ScreenEndToEndTest : public EndToEndTest {
protected:
    using Json = rt::Json;

    ScreenEndToEndTest();
    ~ScreenEndToEndTest() override;

    // Starts the application and logs `name` in through the login screen;
    // false when no home screen came.
    bool logInAs(const std::string& name, const std::string& password);
    // Long enough for any fade or gesture delivery to end.
    void settle();
    // Taps the node as a finger would and waits until the tap has been delivered.
    void tap(const rt::DisplayObject& node);
    void tapChild(const PanelHandler& panel, const char* instance);
    // Holds the node for the press gesture, then lets go.
    void press(const rt::DisplayObject& node);
    void typeInto(const PanelHandler& panel, const char* instance, const std::string& text);
    // The screen on top of the panel stack, and the message dialog when that is one.
    std::shared_ptr<PanelHandler> topPanel() const;
    std::shared_ptr<ConfirmPanelHandler> topDialog() const;
    // The message of the dialog on top; "" when the top screen is no dialog.
    std::string topDialogText() const;
    // Waits for a dialog to come and fade in; gives its message.
    std::string awaitDialog();
    void tapOk();
    // The items of a scroll list in their laid-out order.
    static std::vector<std::shared_ptr<rt::MovieClip>> listItems(const std::shared_ptr<rt::DisplayObjectContainer>& list);
    static std::string textOf(const rt::DisplayObject& parent, const char* name);
    // The requests of `opcode` that the server received so far.
    std::vector<Json> requestsOf(const std::string& opcode);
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
