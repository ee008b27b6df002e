/*
 * Checks how LanguageManager::translate turns a key and parameters into a text, using small tables
 * made for the purpose. useTable hands a table to the manager, and translate fills each
 * placeholder from the parameters or, failing that, from the table itself. After the ordinary
 * rules come missing and unusable tables, texts that lead back to themselves, and the bounds on
 * depth, steps and output size. Counts of error lines add up within a test, so a later check
 * includes the earlier lines.
 */
#include "app/managers/language_expander.h"
#include "app/managers/language_manager.h"
#include "support/process_fixture.h"

#include <string>

namespace hovrel {
namespace {

using Json = rt::Json;

class LanguageTranslateTest : public testing::ProcessTest {
protected:
    void useTable(Json table) {
        LanguageManager::singleton().setDataProvider(std::move(table));
    }
    std::string translate(const std::string& key, const Json& params = nullptr) {
        return LanguageManager::singleton().translate(key, params);
    }
    std::size_t errorLines() const { return countDebugLines("[error]"); }
};

// "who" and "inner" are both placeholder names and keys, so a missing parameter can be answered by
// the table. "odd" collects brace forms of which only one is a placeholder, and "not_text" holds a
// number in place of a text.
const Json TABLE = {
    {"plain", "Hello"},
    {"empty", ""},
    {"at_least", "at least {{limit}}."},
    {"two", "{{hour}}h{{min}}m"},
    {"greeting", "Hi {{who}}"},
    {"who", "friend"},
    {"with_nested", "[{{inner}}]"},
    {"inner", "in {{x}}"},
    {"odd", "{} {{}} {{a b}} {{a-b}} {{{v}}} {{v} }}v}} {{"},
    {"not_text", 5},
};

// The first member only labels a failure. A null in params stands for a call without parameters.
struct Case {
    const char* what;
    const char* key;
    Json params;
    const char* expected;
};

TEST_F(LanguageTranslateTest, FollowsTheLookUpRules) {
    useTable(TABLE);
    // A parameter wins over the table, and a name found in neither is shown without its braces. An
    // object with "lang" is translated as a key of its own, using only its own "params". The
    // nested look-up does not inherit the outer ones: "[{{inner}}]" with x set to "X" still gives
    // "[in x]". In "{{{v}}}" the inner pairs are replaced and one brace stays on each side, giving
    // "{V}".
    const Case cases[] = {
        {"a key's text", "plain", nullptr, "Hello"},
        {"a key no table has gives itself", "nokey", nullptr, "nokey"},
        {"an empty text gives the key", "empty", nullptr, "empty"},
        {"a member that is no text gives the key", "not_text", nullptr, "not_text"},
        {"an empty key gives nothing", "", nullptr, ""},
        {"a key without text is scanned itself", "{{min}}", nullptr, "min"},
        {"a number parameter", "at_least", {{"limit", 16}}, "at least 16."},
        {"zero", "at_least", {{"limit", 0}}, "at least 0."},
        {"a negative number", "at_least", {{"limit", -3}}, "at least -3."},
        {"a whole float", "at_least", {{"limit", 20.0}}, "at least 20."},
        {"a fraction", "at_least", {{"limit", 2.5}}, "at least 2.5."},
        {"a flag", "at_least", {{"limit", true}}, "at least true."},
        {"an empty text removes the placeholder", "at_least", {{"limit", ""}}, "at least ."},
        {"null shows the name", "at_least", {{"limit", nullptr}}, "at least limit."},
        {"a missing parameter shows the name", "at_least", nullptr, "at least limit."},
        {"names are case-sensitive", "at_least", {{"Limit", 5}}, "at least limit."},
        {"inserted text is not scanned again", "at_least", {{"limit", "{{limit}} $1\n"}}, "at least {{limit}} $1\n."},
        {"parameters the text does not name are ignored", "plain", {{"x", 1}}, "Hello"},
        {"two placeholders", "two", {{"hour", 1}, {"min", 0}}, "1h0m"},
        {"a missing parameter that is a key shows its text", "greeting", nullptr, "Hi friend"},
        {"the nested look-up has its own placeholders replaced", "with_nested", nullptr, "[in x]"},
        {"the nested look-up sees no outer parameter", "with_nested", {{"x", "X"}}, "[in x]"},
        {"a parameter with lang and params", "greeting", {{"who", {{"lang", "at_least"}, {"params", {{"limit", 6}}}}}},
         "Hi at least 6."},
        {"a parameter with lang alone", "greeting", {{"who", {{"lang", "plain"}}}}, "Hi Hello"},
        {"lang nests", "greeting", {{"who", {{"lang", "greeting"}, {"params", {{"who", {{"lang", "plain"}}}}}}}},
         "Hi Hi Hello"},
        {"lang naming a key without text", "greeting", {{"who", {{"lang", "nope"}}}}, "Hi nope"},
        {"an object without lang is written as JSON", "greeting", {{"who", {{"a", 1}}}}, "Hi {\"a\":1}"},
        {"only brace pairs around a plain name are placeholders", "odd", {{"v", "V"}},
         "{} {{}} {{a b}} {{a-b}} {V} {{v} }}v}} {{"},
        {"a key without text with a blank or hyphen inside braces", "{{a b}} {{c-d}}", {{"a b", 1}, {"c-d", 2}},
         "{{a b}} {{c-d}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translate(c.key, c.params), c.expected) << c.what;
    }
    // None of these cases is an error, not even an unknown key or a missing parameter.
    EXPECT_EQ(errorLines(), 0u);
}

// Having no table differs from having one without the key: the result is an empty string instead
// of the key. Setting null takes the table away again.
TEST_F(LanguageTranslateTest, WithoutATableEveryKeyGivesNothing) {
    EXPECT_EQ(translate("plain"), "");
    EXPECT_EQ(translate("at_least", {{"limit", 1}}), "");
    useTable(TABLE);
    LanguageManager::singleton().setDataProvider(nullptr);
    EXPECT_EQ(translate("plain"), "");
}

// An array counts as a table that is set, so keys are shown as they are, but one error line
// reports it.
TEST_F(LanguageTranslateTest, ATableThatIsNoMapShowsEveryKeyAndSaysSo) {
    useTable(Json::array({"Hello"}));
    EXPECT_EQ(translate("plain"), "plain");
    EXPECT_EQ(errorLines(), 1u);
}

// With no parameter "self" is looked up in the table while its own text is still being expanded,
// so the placeholder stays as written. The text of "twice" meets this two times, yet its call adds
// a single error line.
TEST_F(LanguageTranslateTest, ATextThatNamesItselfStopsThereWithOneErrorLine) {
    useTable({{"self", "x{{self}}"}, {"twice", "{{twice}}-{{twice}}"}});
    EXPECT_EQ(translate("self"), "x{{self}}");
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_EQ(translate("twice"), "{{twice}}-{{twice}}");
    EXPECT_EQ(errorLines(), 2u);
    // Given its parameter, the same text expands normally.
    EXPECT_EQ(translate("self", {{"self", 1}}), "x1");
    EXPECT_EQ(errorLines(), 2u);
}

// From "a" the texts give "A", "B" and "C", and then "{{a}}" would open a text still in progress,
// so it stays. Where the cycle is cut depends on the key that was asked for.
TEST_F(LanguageTranslateTest, ACycleOfTextsStopsWhereItCloses) {
    useTable({{"a", "A{{b}}"}, {"b", "B{{c}}"}, {"c", "C{{a}}"}});
    EXPECT_EQ(translate("a"), "ABC{{a}}");
    EXPECT_EQ(translate("b"), "BCA{{b}}");
    EXPECT_EQ(errorLines(), 2u);
}

// Each text of the chain consists only of a placeholder for the next key. From "k4" the look-ups
// k5 to k12 are eight and reach "end". From "k0" the eighth is k8, whose text "{{k9}}" is left
// standing.
TEST_F(LanguageTranslateTest, NestingStopsBeyondTheBound) {
    Json chain;
    for (int i = 0; i < 12; ++i) chain["k" + std::to_string(i)] = "{{k" + std::to_string(i + 1) + "}}";
    chain["k12"] = "end";
    useTable(chain);
    static_assert(LanguageExpander::MAX_DEPTH == 8);
    EXPECT_EQ(translate("k4"), "end");  // exactly eight nested look-ups
    EXPECT_EQ(errorLines(), 0u);
    EXPECT_EQ(translate("k0"), "{{k9}}");
    EXPECT_EQ(errorLines(), 1u);
}

// The ten wrappings would give eleven times "Hi " and then "me". The bound allows the outer text
// and eight nested ones, which makes nine, and the next placeholder stays unexpanded.
TEST_F(LanguageTranslateTest, NestedLangParametersStopBeyondTheBound) {
    useTable(TABLE);
    Json params = {{"who", "me"}};
    for (int i = 0; i < 10; ++i) params = {{"who", {{"lang", "greeting"}, {"params", params}}}};
    std::string expected;
    for (int i = 0; i < 9; ++i) expected += "Hi ";
    EXPECT_EQ(translate("greeting", params), expected + "{{who}}");
    EXPECT_EQ(errorLines(), 1u);
}

// Six placeholders per text, each naming the same text again with parameters
// nested eight levels deep: expanded in full, 6^9 look-ups.
TEST_F(LanguageTranslateTest, BroadNestedParametersStopAtTheBoundOfOneCallsWork) {
    useTable({{"six", "{{p}}{{p}}{{p}}{{p}}{{p}}{{p}}"}});
    Json params = {{"p", "x"}};
    for (int i = 0; i < 8; ++i) params = {{"p", {{"lang", "six"}, {"params", params}}}};
    // The parameters nest only as deep as MAX_DEPTH allows, so it is the number of placeholders
    // that ends this call. Each "x" costs at least one step, which keeps the length within
    // MAX_STEPS. Unlike at the depth bound, no unexpanded "{{p}}" may remain in the text.
    const std::string text = translate("six", params);
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), static_cast<std::size_t>(LanguageExpander::MAX_STEPS));
    EXPECT_EQ(text.find_first_not_of('x'), std::string::npos) << text;
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_EQ(countDebugLines("translate \"six\": stopped at more than 1000 placeholders"), 1u);

    // The bound is per call.
    EXPECT_EQ(translate("six", {{"p", "y"}}), "yyyyyy");
    EXPECT_EQ(errorLines(), 1u);
}

TEST_F(LanguageTranslateTest, ATextBeyondTheOutputBoundIsCutAtACharacterWithOneErrorLine) {
    useTable(TABLE);
    // Filled with a character of three bytes in UTF-8, so that the bound falls inside a character.
    std::string longName;
    while (longName.size() < LanguageExpander::MAX_OUTPUT_BYTES) longName += "客";
    const std::string text = translate("greeting", {{"who", longName}});
    // "Hi " takes 3 of the 65536 bytes and leaves 65533. That holds 21844 whole characters, or
    // 65532 bytes, so the result is 65535 bytes long and one byte stays unused.
    EXPECT_EQ(text, "Hi " + longName.substr(0, (LanguageExpander::MAX_OUTPUT_BYTES - 3) / 3 * 3));
    EXPECT_EQ(countDebugLines("stopped at a text longer than 65536 bytes"), 1u);
    EXPECT_EQ(errorLines(), 1u);
}

}  // namespace
}  // namespace hovrel
