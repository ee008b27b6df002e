#pragma once

#include "support/api_test.h"

#include "runtime/json/json.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel::testing {

// Tests of the login and home screens: the request layer set up on one fake
// server, whose answers the test gives, and a small demo installation.
class ScreenTest : public ApiTest {
protected:
    // How long the loop runs for a tap to reach its listeners, and how long
    // a press is held.
    static constexpr double TAP_DELIVERY_MS = 250;
    static constexpr double PRESS_MS = 3100;

    using Json = rt::Json;

    static constexpr const char* GATEWAY = "00:12:4B:00:0A:1B:2C:01";

    ScreenTest();

    static Json gatewayRecord(Json groups, Json extra = Json::object());
    static Json accountRecord(const std::string& name, int type);
    static Json groupRecord(const std::string& id, Json slaves, Json extra = Json::object());
    static Json relayRecord(const std::string& id, int value, int version = 1);

    // The login screen started and faded in.
    void openLogin();
    void typeLogin(const std::string& name, const std::string& password);
    // Taps a child of the login panel with the pointer and lets the tap through.
    void tapOnLogin(const char* instance);
    std::string loginField(const char* instance) const;
    int loginState(const char* instance) const;
    // Accepts the connect of the newest socket and gives the login request.
    ApiRequest connectAndTakeLogin();
    // Answers the login of `seq` as the server does, with the account and
    // gateway records in "objects".
    void answerLogin(int seq, const Json& account, const Json& gateway, bool online = true);
    // Answers the newest request with the given records.
    void answerWithRecords(Json objects);
    // Logs `name` of `type` in with a gateway of `groups` and the records
    // given, and lets the home screen fade in.
    void logInAs(const std::string& name, int type, Json groups, Json records = Json::array(), Json gatewayExtra = Json::object());
    // Every read_object still unanswered is answered from `records` (or with nothing).
    void serveReads(const Json& records);
    // Receives one record as an answer's objects do and lets its update message go out.
    void receive(const Json& record);
};

}  // namespace hovrel::testing
