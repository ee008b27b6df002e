/*
 * Prepares the request layer for a test and plays the server against it: accepts the fake
 * connection, reads the requests the client wrote and sends answers. An answer names its request
 * by the seq read from that request's JSON. Other helpers find the confirmation dialogs in the
 * panel stack, read the top one and tap its button. A helper that cannot go on throws
 * std::logic_error, so the test ends at the cause.
 */
#include "support/api_test.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "runtime/text/text_field.h"

#include <stdexcept>

namespace hovrel::testing {
namespace {
// Longer than the gesture recognizer waits before it delivers a tap.
constexpr int kTapDeliveryMs = 250;
}  // namespace

ApiTest::ApiTest() {
    AccessorWrapper::setup();
    LanguageManager::singleton().useDeviceLanguage("en");
    // The fixture's members are constructed before this body runs, so the memory storage already
    // exists when the settings are read.
    StorageManager::loadSaveSetting();
}

void ApiTest::setupApi(std::vector<std::string> servers) { Api::setup(std::move(servers), PORT); }

rt::testing::FakeSocketPeer& ApiTest::logIn() {
    // The login is made in the callback given to start(), so its request is looked up only after
    // the connect is accepted.
    Api::start(USER, 1, [] { Api::login("owner123"); });
    peer().acceptConnect();
    answerResult(lastSent().message["seq"].get<int>(), 0,
                 {{"serverTime", 1766000000}, {"gatewayMacAddr", "00:12:4B:00:0A:1B:2C:01"}, {"online", true}});
    if (!Api::isLogined()) throw std::logic_error("ApiTest: the login did not succeed");
    return peer();
}

std::string ApiTest::senderId() const { return std::string(USER) + "-" + StorageManager::uuid(); }

std::vector<std::string> ApiTest::opcodesOf(const std::vector<ApiRequest>& requests) {
    std::vector<std::string> opcodes;
    // A request without an opcode gives "?", which keeps the list as long as the requests.
    for (const auto& request : requests) opcodes.push_back(request.message.value("opcode", "?"));
    return opcodes;
}

ApiRequest ApiTest::lastSent() {
    auto requests = sent();
    if (requests.empty()) throw std::logic_error("ApiTest: nothing was sent");
    return requests.back();
}

void ApiTest::answerResult(int seq, int ret, rt::Json data) {
    rt::Json result = {{"opcode", "result"}, {"seq", seq}, {"ret", ret}};
    // Null means that the answer has no "data" key at all, not one that holds null.
    if (!data.is_null()) result["data"] = std::move(data);
    answer(result);
}

std::vector<std::shared_ptr<ConfirmPanelHandler>> ApiTest::dialogs() const {
    std::vector<std::shared_ptr<ConfirmPanelHandler>> found;
    // Other panels are skipped and the stack's order is kept, so back() of the result is the top
    // dialog.
    for (const auto& panel : stack()) {
        if (auto dialog = std::dynamic_pointer_cast<ConfirmPanelHandler>(panel)) found.push_back(dialog);
    }
    return found;
}

std::string ApiTest::topDialogText() const {
    const auto open = dialogs();
    if (open.empty()) return "";
    auto field = std::dynamic_pointer_cast<rt::TextField>(open.back()->getInstanceSurface("tfInfo"));
    // The marker tells a dialog without the field from no dialog, which gives "".
    return field ? field->text() : "<no tfInfo>";
}

void ApiTest::tapOk() {
    const auto open = dialogs();
    if (open.empty()) throw std::logic_error("ApiTest: no dialog to confirm");
    for (const char* name : {"btnYES2", "btnYES"}) {
        auto button = open.back()->getInstanceSurface(name);
        if (button && button->visible()) {
            pointer.tap(*button);
            // Without this wait the tap would still be undelivered when the helper returns.
            advance(kTapDeliveryMs);
            return;
        }
    }
    throw std::logic_error("ApiTest: the top dialog shows no OK button");
}

}  // namespace hovrel::testing
