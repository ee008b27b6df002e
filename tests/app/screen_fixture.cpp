/*
 * Supplies the steps that screen tests share: building records, filling in the login panel and
 * playing the server's side of the connection. A login runs in a fixed order, from typing and
 * tapping to accepting the connection, answering the login request with account and gateway, and
 * then answering the object reads it leads to. Answers carry the seq of the request they belong
 * to, so the helpers take it from the messages sent.
 */
#include "screen_fixture.h"

#include "app/hovrel_mobile.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/popup_panel_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <set>
#include <stdexcept>

namespace hovrel::testing {

// With the load handler installed, objects that are not cached are asked for from the server, and
// serveReads can answer those requests.
ScreenTest::ScreenTest() {
    setupApi({FIRST_SERVER});
    HovrelMobile::installLoadHandler();
}

// Keys in extra win over the defaults, so {"timezone", -5} adds a field and {"online", false}
// would replace one.
ScreenTest::Json ScreenTest::gatewayRecord(Json groups, Json extra) {
    Json record = {{"accessorType", 129}, {"id", GATEWAY}, {"version", 1}, {"online", true},
                   {"relayRenamed", true}, {"groups", std::move(groups)}};
    record.update(extra);
    return record;
}

// The account points to GATEWAY, the id that gatewayRecord uses, so the two records belong
// together.
ScreenTest::Json ScreenTest::accountRecord(const std::string& name, int type) {
    return {{"accessorType", 131}, {"id", name}, {"version", 1}, {"accountType", type}, {"gatewayMacAddr", GATEWAY}};
}

ScreenTest::Json ScreenTest::groupRecord(const std::string& id, Json slaves, Json extra) {
    Json record = {{"accessorType", 130}, {"id", id}, {"version", 1}, {"name", id}, {"slaves", std::move(slaves)}};
    record.update(extra);
    return record;
}

// To change a relay that has already been received, pass a higher version along with the new
// value.
ScreenTest::Json ScreenTest::relayRecord(const std::string& id, int value, int version) {
    return {{"accessorType", 1}, {"id", id}, {"version", version}, {"value", value}};
}

void ScreenTest::openLogin() {
    LoginPanelHandler::singleton()->start();
    finishFadeIn();
}

// Sets the text directly, without focus or key events, so the panel must already be open.
void ScreenTest::typeLogin(const std::string& name, const std::string& password) {
    const auto& login = LoginPanelHandler::singleton();
    std::dynamic_pointer_cast<rt::TextField>(login->getInstanceSurface("tfLoginName"))->setText(name);
    std::dynamic_pointer_cast<rt::TextField>(login->getInstanceSurface("tfPassword"))->setText(password);
}

void ScreenTest::tapOnLogin(const char* instance) {
    auto node = LoginPanelHandler::singleton()->getInstanceSurface(instance);
    // Throwing names the missing instance in the test's output, where dereferencing null would
    // just crash.
    if (!node) throw std::logic_error(std::string("ScreenTest: the login panel has no ") + instance);
    pointer.tap(*node);
    // A tap is delivered after a delay, so time has to pass before its effects can be checked.
    advance(TAP_DELIVERY_MS);
}

std::string ScreenTest::loginField(const char* instance) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(LoginPanelHandler::singleton()->getInstanceSurface(instance));
    // The marker keeps a missing field apart from one that is merely empty.
    return field ? field->text() : "<none>";
}

int ScreenTest::loginState(const char* instance) const {
    return StateButtonHelper::getState(
        std::dynamic_pointer_cast<rt::MovieClip>(LoginPanelHandler::singleton()->getInstanceSurface(instance)));
}

ApiRequest ScreenTest::connectAndTakeLogin() {
    // The login goes out once the connection stands; advance(0) runs the work already due without
    // moving the clock on. The request is returned because its seq is needed for the answer.
    peer().acceptConnect();
    advance(0);
    const ApiRequest request = lastSent();
    if (request.message.value("opcode", "") != "login") throw std::logic_error("ScreenTest: no login was sent");
    return request;
}

void ScreenTest::answerLogin(int seq, const Json& account, const Json& gateway, bool online) {
    Json objects = Json::array();
    // Passing null for the account or the gateway leaves that record out, so a test can send an
    // incomplete answer.
    if (!account.is_null()) objects.push_back(account);
    if (!gateway.is_null()) objects.push_back(gateway);
    answerResult(seq, 0,
                 {{"serverTime", 1766000000}, {"gatewayMacAddr", GATEWAY}, {"online", online}, {"objects", objects}});
}

void ScreenTest::answerWithRecords(Json objects) {
    // Answers the latest request whatever its opcode, so call it before anything else is sent.
    answerResult(lastSent().message["seq"].get<int>(), 0, {{"objects", std::move(objects)}});
}

// Answers the read_object requests sent so far, one answer per seq. A read whose id matches no
// record still gets an answer, with an empty objects list, so that it does not stay pending.
void ScreenTest::serveReads(const Json& records) {
    std::set<int> answered;
    for (const auto& request : sent()) {
        const auto& message = request.message;
        if (message.value("opcode", "") != "read_object") continue;
        const int seq = message["seq"].get<int>();
        if (!answered.insert(seq).second) continue;
        Json objects = Json::array();
        for (const auto& record : records)
            if (record["id"] == message["id"]) objects.push_back(record);
        answerResult(seq, 0, {{"objects", objects}});
    }
    advance(0);
}

// Ends with the login panel faded out. The given records serve twice, first put straight into the
// cache and then as the answers to reads, so both ways yield the same data.
void ScreenTest::logInAs(const std::string& name, int type, Json groups, Json records, Json gatewayExtra) {
    openLogin();
    typeLogin(name, "secret");
    tapOnLogin("btnLogin");
    const ApiRequest login = connectAndTakeLogin();
    // The records that the test gives are in the cache before the answer.
    for (const auto& record : records) AccessorFactory::singleton().deserialize(record);
    answerLogin(login.message["seq"].get<int>(), accountRecord(name, type), gatewayRecord(std::move(groups), gatewayExtra));
    // Lets the login answer be handled first, so that the reads it causes have been sent when
    // serveReads looks for them.
    advance(0);
    serveReads(records);
    finishFadeOut();
}

void ScreenTest::receive(const Json& record) {
    AccessorFactory::singleton().deserialize(record);
    // The update message follows the record a little later, so listeners have heard of it when
    // this returns.
    advance(50);
}

}  // namespace hovrel::testing
