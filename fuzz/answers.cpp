// Answers as the request layer reads them, after a login and with three
// requests waiting for their results (sequence numbers 1 to 3): nothing may
// escape to the loop's error hook, and no "client_log" may leave.

#include "app/managers/api.h"
#include "support/api_test.h"
#include "support/fuzz_check.h"
#include "support/relay_wire.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class AnswerHarness final : public hovrel::testing::ApiTest {
public:
    // An input beginning with "z" is the rest taken as the payload the server
    // sends (a zlib stream); any other input is the answer's text, which the
    // harness compresses.
    void receive(const std::uint8_t* data, std::size_t size) {
        std::vector<std::string> escaped;
        loop().setErrorHook([&](const rt::UncaughtError& error) { escaped.push_back(error.message); });
        setupApi({FIRST_SERVER});
        logIn();
        for (int i = 0; i < 3; ++i) hovrel::Api::rename("relay-1", "name", [](const rt::Json&) {}, [](int) {});

        if (size > 0 && data[0] == 'z') {
            peer().send(hovrel::testing::relayFrame(rt::Bytes(data + 1, data + size)));
        } else {
            peer().send(hovrel::testing::compressedFrame(std::string(reinterpret_cast<const char*>(data), size)));
        }
        advance(60'000);

        for (const auto& message : escaped) hovrel::fuzzing::fail("an error escaped to the loop: " + message);
        const auto opcodes = sentOpcodes();
        hovrel::fuzzing::check(std::find(opcodes.begin(), opcodes.end(), "client_log") == opcodes.end(),
                               "a client_log was sent");
    }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AnswerHarness().receive(data, size);
    return 0;
}
