#pragma once

#include "ui_end_to_end_test.h"

#include "runtime/json/json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel {
class PanelHandler;
}

namespace hovrel::testing {

// End-to-end tests of the screens that a person reaches from the home and
// control screens: lists read by their items, text typed into fields,
// presses held on controls, questions answered, and the requests the
// server received read with their parameters.
class ScreenRoadTest : public UiEndToEndTest {
protected:
    using Json = rt::Json;

    // Taps `node` and waits until `done` holds with nothing moving.
    bool tapUntil(const rt::DisplayObject& node, const std::function<bool()>& done);
    // Holds a finger on `node` until `done` holds (a press takes 3 s), then lifts it.
    bool pressUntil(const rt::DisplayObject& node, const std::function<bool()>& done);
    // Taps the OK of the dialog on top (of either style) and waits until it has gone.
    void confirmDialog();
    // The message of the dialog on top once it is at rest; "" when none came.
    std::string dialogText();

    static std::shared_ptr<rt::DisplayObjectContainer> listOf(const PanelHandler& panel, const char* instance);
    static std::vector<std::shared_ptr<rt::MovieClip>> listItems(const std::shared_ptr<rt::DisplayObjectContainer>& list);
    // The first item of `list` whose text field `field` shows `text`.
    static std::shared_ptr<rt::MovieClip> itemShowing(const std::shared_ptr<rt::DisplayObjectContainer>& list,
                                                      const char* field, const std::string& text);
    static std::string textOf(const rt::DisplayObject& parent, const char* name);
    static void typeInto(const PanelHandler& panel, const char* instance, const std::string& text);
    // The requests with `opcode` that the server received, with their parameters.
    std::vector<Json> requestsWith(const std::string& opcode);
};

}  // namespace hovrel::testing
