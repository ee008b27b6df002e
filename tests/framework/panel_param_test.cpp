/*
 * Stores values of many types under string keys and reads them back through typed readers. Texts
 * become std::string and callables with one clear signature become a std::function on the way in,
 * so the caller's spelling does not matter to the reader. The readers return an empty result both
 * for an absent key and for a value of another type. The debug log tells the two apart: absence is
 * silent, while a wrong type adds one warning that names the key and what it holds.
 */
#include "framework/ui/panel_param.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hovrel {
namespace {

class PanelParamTest : public testing::ProcessTest {};

// Global because receiveName() is passed as a plain function pointer and can capture nothing; a
// test that uses it has to clear it first.
std::vector<std::string> received;
void receiveName(const std::string& name) { received.push_back("pointer " + name); }

TEST_F(PanelParamTest, ATextReadsTheSameInEveryFormItIsGivenIn) {
    const char* pointer = "pointer";
    char buffer[] = "buffer";
    const std::string owned = "owned";
    const PanelParam param{{"literal", "literal"},  {"pointer", pointer},      {"buffer", buffer},
                           {"owned", owned},        {"view", std::string_view("view")},
                           {"empty", ""}};
    for (const char* key : {"literal", "pointer", "buffer", "owned", "view"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(param.text(key), key);
        // get() asks for the exact stored type, so a non-null result shows that the pointer, the
        // array and the view were each turned into a std::string.
        ASSERT_NE(param.get<std::string>(key), nullptr);
        EXPECT_EQ(*param.get<std::string>(key), key);
    }
    EXPECT_EQ(param.text("empty"), "");
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PanelParamTest, ACallbackIsCalledTheSameWhetherALambdaAFunctionOrAPointerWasGiven) {
    received.clear();
    const std::function<void(const std::string&)> byReference = [](const std::string& n) { received.push_back("function& " + n); };
    const std::function<void(std::string)> byValue = [](std::string n) { received.push_back("function " + n); };
    int calls = 0;
    // The mutable lambda has a non-const call operator, and the capturing one counts through a
    // reference, so its number goes on from 1 to 2 across the two readings below.
    const PanelParam param{
        {"lambda", [](const std::string& n) { received.push_back("lambda " + n); }},
        {"valueLambda", [](std::string n) mutable { received.push_back("value lambda " + n); }},
        {"capturing", [&calls](const std::string& n) { received.push_back("capturing " + n + std::to_string(++calls)); }},
        {"byReference", byReference},
        {"byValue", byValue},
        {"pointer", &receiveName},
    };
    for (const char* key : {"lambda", "valueLambda", "capturing", "byReference", "byValue", "pointer"}) {
        // A reader may name a bare signature, as here, or a whole std::function type, as in the
        // second reading, and may take the text by const reference or by value.
        auto callback = param.callback<void(const std::string&)>(key);
        ASSERT_TRUE(callback) << key;
        callback("A");
        // The same value read through the other spelling of its parameter.
        auto asValue = param.callback<std::function<void(std::string)>>(key);
        ASSERT_TRUE(asValue) << key;
        asValue("B");
    }
    EXPECT_EQ(received, (std::vector<std::string>{"lambda A", "lambda B", "value lambda A", "value lambda B",
                                                  "capturing A1", "capturing B2", "function& A", "function& B",
                                                  "function A", "function B", "pointer A", "pointer B"}));
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PanelParamTest, ACallbackKeepsItsResultAndSeveralParameters) {
    const PanelParam param{{"sum", [](int a, int b) { return a + b; }},
                           {"confirm", [] {}},
                           {"edit", [](std::string& text) { text += "!"; }}};
    auto sum = param.callback<int(int, int)>("sum");
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum(2, 3), 5);
    EXPECT_TRUE(param.callback<void()>("confirm"));
    // A callable that writes through its parameter keeps its own signature.
    auto edit = param.callback<void(std::string&)>("edit");
    ASSERT_TRUE(edit);
    std::string text = "hi";
    // Were the parameter turned into a by-value text, the append would be lost in a copy and the
    // text would stay "hi".
    edit(text);
    EXPECT_EQ(text, "hi!");
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PanelParamTest, NothingGivenReadsAsAbsentWithoutALine) {
    const char* none = nullptr;
    const PanelParam param{{"null", nullptr},
                           {"nullText", none},
                           {"emptyFunction", std::function<void()>()},
                           {"nullPointer", static_cast<void (*)(const std::string&)>(nullptr)}};
    for (const char* key : {"null", "nullText", "emptyFunction", "nullPointer", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(param.has(key));
        EXPECT_EQ(param.text(key), std::nullopt);
        EXPECT_EQ(param.number(key), std::nullopt);
        EXPECT_FALSE(param.callback<void()>(key));
        // "emptyFunction" was built as void() and is read here with a text parameter, still
        // without a warning: emptiness counts before a difference in signature.
        EXPECT_FALSE(param.callback<void(const std::string&)>(key));
    }
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PanelParamTest, AValueNoReaderTakesIsReadAsNothingAndLogsItsKey) {
    // A generic lambda has a templated call operator, so there is no single signature to store it
    // under and the void(int) request does not match it.
    const PanelParam param{{"generic", [](auto) {}},
                           {"otherSignature", [](int) {}},
                           {"number", 3},
                           {"text", "3"}};
    struct Case {
        std::function<bool()> readsNothing;
        std::string line;
    };
    // Some expected lines stop at std:: because the full type name of a string differs between
    // standard libraries.
    const std::vector<Case> cases = {
        {[&] { return !param.callback<void(int)>("generic"); }, "\"generic\" holds"},
        {[&] { return !param.callback<void(const std::string&)>("otherSignature"); },
         "\"otherSignature\" holds std::function<void (int)>, read as std::function<void (std::"},
        {[&] { return !param.text("number"); }, "\"number\" holds int, read as a text"},
        {[&] { return !param.number("text"); }, "\"text\" holds std::"},
        {[&] { return param.get<double>("number") == nullptr; }, "\"number\" holds int, read as double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Comparing the counts shows that each read logs exactly one line, not just that a
        // matching one exists somewhere.
        const std::size_t before = debugLines().size();
        EXPECT_TRUE(c.readsNothing());
        ASSERT_EQ(debugLines().size(), before + 1);
        EXPECT_NE(debugLines().back().find("[warning] : start parameter " + c.line), std::string::npos)
            << debugLines().back();
    }
}

}  // namespace
}  // namespace hovrel
