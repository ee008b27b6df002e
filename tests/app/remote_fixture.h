#pragma once

#include "screen_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {
class RecordingPanel;
}

namespace hovrel::testing {

// Tests of the remote pads and the IR learning dialogs: "ovane" logged in on
// a gateway with one IR node ("ir_node", controllers IR_A and IR_B) and a
// node of another gateway; pads are made from the built-in layouts on a panel
// of their own, as the control screen makes them.
class RemoteTest : public ScreenTest {
protected:
    static constexpr const char* REMOTER = "remoter_1";
    static constexpr const char* IR_A = "ir_node_4";
    static constexpr const char* IR_B = "ir_node_5";
    static constexpr const char* FOREIGN_IR = "foreign_node_4";

    static Json irRecord(const std::string& id, const std::string& name, Json codes, int version = 1);
    static Json remoterRecord(int type, Json extra = Json::object(), int version = 1);
    // The gateway's nodes and controllers: IR_A (codes 0 to 5 and 7), IR_B (none)
    // and FOREIGN_IR on a node of another gateway.
    static Json installation();

    // Logs in with the installation and `records` cached.
    void logIn(Json records = Json::array());
    // Makes the pad of REMOTER's layout and calls make() for each of its keys.
    std::shared_ptr<rt::MovieClip> openPad();
    std::shared_ptr<rt::MovieClip> key(const std::string& name) const;
    // Runs update() for every key, as the control screen does on a Remoter update.
    void updatePad();
    // Runs the clean-up of every key.
    void clearPad();

    void tapNode(const rt::DisplayObject& node);
    void doubleTapNode(const rt::DisplayObject& node);
    void pressNode(const rt::DisplayObject& node);

    // The requests of `opcode` written so far, oldest first.
    std::vector<ApiRequest> requestsOf(const std::string& opcode);
    // Answers the newest request of `opcode` with `ret` and the records.
    void answerNewest(const std::string& opcode, int ret = 0, Json objects = Json::array());
    // A server event of `type` with `fields`.
    void serverEvent(const std::string& type, Json fields);
    // The text of a panel's text field, or "<none>".
    static std::string textIn(const PanelHandler& panel, const std::string& name);

    std::shared_ptr<RecordingPanel> host;
    std::shared_ptr<rt::MovieClip> pad;
    Json instances;
};

}  // namespace hovrel::testing
