// Records applied to a fresh cache with every record type registered, as
// the "objects" of an answer: each applied record, written out, read into
// another fresh cache and written out again, must give the same text.

#include "app/objects/accessor_wrapper.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "support/fuzz_check.h"
#include "support/record_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class RecordHarness final : public hovrel::testing::RecordTest {
public:
    // The input is the JSON text of one record or of a list of them.
    void apply(const std::uint8_t* data, std::size_t size) {
        const auto parsed = rt::Json::parse(data, data + size, nullptr, false);
        if (parsed.is_discarded()) return;
        const std::vector<rt::Json> received = parsed.is_array() ? parsed.get<std::vector<rt::Json>>()
                                                                 : std::vector<rt::Json>{parsed};
        const std::vector<std::string> written = writtenAfterApplying(received);

        std::vector<rt::Json> rereadInput;
        for (const auto& text : written) rereadInput.push_back(rt::Json::parse(text));
        hovrel::fuzzing::check(writtenAfterApplying(rereadInput) == written,
                               "a record written, read and written again changed");
    }

private:
    // The text of each record that a fresh cache took, in the order applied.
    static std::vector<std::string> writtenAfterApplying(const std::vector<rt::Json>& records) {
        hovrel::resetProcessState();
        hovrel::AccessorWrapper::registerRecordTypes();
        std::vector<hovrel::AccessorObjectPtr> applied;
        for (const auto& record : records) {
            if (auto taken = hovrel::AccessorFactory::singleton().deserialize(record)) applied.push_back(taken);
        }
        std::vector<std::string> written;
        for (const auto& record : applied) written.push_back(serialized(*record).dump());
        return written;
    }

    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordHarness().apply(data, size);
    return 0;
}
