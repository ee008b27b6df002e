#pragma once

#include "app/managers/api.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "support/api_wire.h"
#include "support/fake_socket.h"
#include "support/memory_local_storage.h"
#include "support/panel_test.h"

#include "runtime/json/json.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel::testing {

// Base of tests of the request layer: the panel layer on a stage (for its
// dialogs), the record types and the built-in configuration installed, the
// English texts, a device id in memory storage, and fake sockets whose peers
// the test plays as the server.
class ApiTest : public PanelTest {
protected:
    static constexpr const char* FIRST_SERVER = "first.test";
    static constexpr const char* SECOND_SERVER = "second.test";
    static constexpr int PORT = 9000;
    static constexpr const char* USER = "owner";

    ApiTest();

    // Api::setup with the given servers (by default the two above).
    void setupApi(std::vector<std::string> servers = {FIRST_SERVER, SECOND_SERVER});
    // Starts the link for USER, accepts the connect and logs in with a
    // successful answer; gives the connection's peer.
    rt::testing::FakeSocketPeer& logIn();
    std::string senderId() const;

    rt::testing::FakeSocketPeer& peer() { return sockets.lastPeer(); }
    // The requests written on the newest connection, or on the given peer.
    std::vector<ApiRequest> sent() { return apiRequestsIn(peer().received()); }
    static std::vector<std::string> opcodesOf(const std::vector<ApiRequest>& requests);
    std::vector<std::string> sentOpcodes() { return opcodesOf(sent()); }
    // The newest request written on the newest connection.
    ApiRequest lastSent();
    // The server's answer on the newest connection.
    void answer(const rt::Json& answer) { peer().send(apiAnswerFrame(answer)); }
    // A "result" answer to the request of `seq`.
    void answerResult(int seq, int ret = 0, rt::Json data = nullptr);

    // The confirmation dialogs in the panel stack, bottom to top.
    std::vector<std::shared_ptr<ConfirmPanelHandler>> dialogs() const;
    // The message shown by the top dialog ("" when there is none).
    std::string topDialogText() const;
    // Taps the visible OK button of the top dialog and lets the tap through.
    void tapOk();

    rt::testing::ScopedMemoryStorage storage;
    rt::testing::FakeSocketFactory sockets;
};

}  // namespace hovrel::testing
