// One translate call on a table and parameters of the input's choosing: it
// must end within its bounds and give well-formed UTF-8 no longer than its
// output bound.

#include "app/managers/language_expander.h"
#include "app/managers/language_manager.h"
#include "runtime/text/utf.h"
#include "support/fuzz_check.h"
#include "support/process_fixture.h"

#include <cstdint>
#include <string>

namespace {

class TranslateHarness final : public hovrel::testing::ProcessTest {
public:
    // The input is the JSON text of an object: "table" (the language table),
    // "key" (a text) and "params" (any value).
    void translate(const std::uint8_t* data, std::size_t size) {
        const auto input = rt::Json::parse(data, data + size, nullptr, false);
        if (!input.is_object()) return;
        const auto key = input.find("key");
        if (key == input.end() || !key->is_string()) return;
        const auto params = input.find("params");
        auto& languages = hovrel::LanguageManager::singleton();
        languages.setDataProvider(input.value("table", rt::Json()));
        const std::string text =
            languages.translate(key->get<std::string>(), params == input.end() ? rt::Json() : *params);
        hovrel::fuzzing::check(rt::wellFormedUtf8(text) == text, "the text is not well-formed UTF-8");
        hovrel::fuzzing::check(text.size() <= hovrel::LanguageExpander::MAX_OUTPUT_BYTES,
                               "the text is longer than the output bound");
    }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TranslateHarness().translate(data, size);
    return 0;
}
