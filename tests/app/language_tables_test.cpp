/*
 * Checks the compiled-in language tables, first as plain JSON and then through the managers that
 * serve them. The first fixture reads the "languages" part of builtInConfiguration and compares
 * the tables with each other: key sets, placeholders, line breaks and exact texts. The second
 * fixture installs the configuration in ConfigureManager, lets LanguageManager choose a table by
 * device language and checks what translate gives. A language has to be chosen, or a table set,
 * before translate finds texts. Many counts are pinned, so adding or removing a key means changing
 * the numbers here too.
 */
#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "support/process_fixture.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;
using Keys = std::set<std::string>;

// The loops below visit just these codes. A fourth table in the configuration would fail the size
// check in the first test, and its texts would stay unchecked until its code stood here.
const char* const CODES[] = {"en", "zh-CN", "zh-TW"};

class LanguageTablesTest : public testing::ProcessTest {
protected:
    // Built on the first call and then shared by the tests of this process. The reference stays
    // valid for the whole run, so loops may iterate over parts of it.
    static const Json& tables() {
        static const Json TABLES = builtInConfiguration()["languages"];
        return TABLES;
    }
    // The set holds its keys in sorted order, which std::set_difference in the key-set test relies
    // on.
    static Keys keysOf(const std::string& code) {
        Keys keys;
        for (const auto& [key, text] : tables().at(code).items()) keys.insert(key);
        return keys;
    }
    // Collects the names between double braces. Only letters, digits and underscores count, so
    // "{{a b}}" is no placeholder. Being a set, it holds a repeated name once and forgets the
    // order: "{{hour}}:{{min}}:{{sec}}" gives hour, min and sec. The iterator keeps referring to
    // both the regex and the text, so both must outlive the loop.
    static std::set<std::string> placeholders(const std::string& text) {
        static const std::regex PLACEHOLDER(R"(\{\{([A-Za-z0-9_]+)\}\})");
        std::set<std::string> names;
        for (std::sregex_iterator it(text.begin(), text.end(), PLACEHOLDER), end; it != end; ++it) names.insert((*it)[1]);
        return names;
    }
    static std::string text(const std::string& code, const std::string& key) {
        return tables().at(code).at(key).get<std::string>();
    }
};

// The first comparison calls builtInConfiguration anew, even when an earlier test has already
// filled tables(). A reading therefore happens inside this test, and the count of error lines
// covers it.
TEST_F(LanguageTablesTest, ThreeTablesOfTextsAreCompiledIn) {
    EXPECT_EQ(builtInConfiguration()["languages"], tables());
    EXPECT_EQ(countDebugLines("[error]"), 0u);
    // The size and the presence of a code are asserted, not just expected, because the look-ups
    // with at() further on need the tables to be there.
    ASSERT_EQ(tables().size(), 3u);
    for (const char* code : CODES) {
        ASSERT_TRUE(tables().contains(code)) << code;
        for (const auto& [key, value] : tables().at(code).items()) EXPECT_TRUE(value.is_string()) << code << " " << key;
    }
}

// Sizes of 410 and 409 alone would also fit tables with quite different keys. The differences are
// therefore taken in both directions: one key exists only in English, and no key exists only in
// Chinese.
TEST_F(LanguageTablesTest, KeySetsDifferOnlyWhereTheTablesDo) {
    const Keys en = keysOf("en"), cn = keysOf("zh-CN"), tw = keysOf("zh-TW");
    EXPECT_EQ(en.size(), 410u);
    EXPECT_EQ(cn.size(), 409u);
    EXPECT_EQ(cn, tw);
    Keys enOnly, cnOnly;
    std::set_difference(en.begin(), en.end(), cn.begin(), cn.end(), std::inserter(enOnly, enOnly.end()));
    std::set_difference(cn.begin(), cn.end(), en.begin(), en.end(), std::inserter(cnOnly, cnOnly.end()));
    EXPECT_EQ(enOnly, Keys{"panel_title_mobile_group_create_step_device"});
    EXPECT_EQ(cnOnly, Keys{});
}

// The counts cover whole tables: the English column adds up to 410 and the Chinese one to 409. The
// only family where they differ is "panel_title_", with 38 against 37, because of the one key that
// only English has. A new key needs its family's number raised here as well as the totals in the
// key-set test.
TEST_F(LanguageTablesTest, EachKeyFamilyHasItsCount) {
    // prefix -> keys in "en", keys in the Chinese tables
    const std::map<std::string, std::pair<int, int>> FAMILIES = {
        {"api_error_", {16, 16}},   {"button_caption_", {85, 85}}, {"column_", {9, 9}},
        {"confirm_", {46, 46}},     {"device_action_state_", {3, 3}}, {"device_state_", {4, 4}},
        {"help_", {9, 9}},          {"info_", {59, 59}},           {"ir_length_", {3, 3}},
        {"log_", {5, 5}},           {"notify_body_", {38, 38}},    {"notify_title_", {38, 38}},
        {"panel_title_", {38, 37}}, {"schedule_", {2, 2}},         {"source_", {5, 5}},
        {"system_log_", {42, 42}},  {"time_desc_", {2, 2}},        {"", {6, 6}},
    };
    for (const char* code : CODES) {
        std::map<std::string, int> counts;
        for (const std::string& key : keysOf(code)) {
            // Stays empty when no prefix fits, so the key is counted under "", the family printed
            // as "(other)".
            std::string family;
            // No prefix in the map begins another one, so at most one fits a key. If a longer
            // prefix were added, such as one starting with "info_", it would sort after the
            // shorter one and win, because the last match is kept.
            for (const auto& [prefix, expected] : FAMILIES) {
                if (!prefix.empty() && key.starts_with(prefix)) family = prefix;
            }
            ++counts[family];
        }
        // Walking the expected families instead of the counted ones also catches a family that has
        // vanished: counts[prefix] then creates a zero, which differs from the wanted number.
        for (const auto& [prefix, expected] : FAMILIES) {
            int want = std::string(code) == "en" ? expected.first : expected.second;
            EXPECT_EQ(counts[prefix], want) << code << " " << (prefix.empty() ? "(other)" : prefix);
        }
    }
}

// These 40 keys consist of a stem and a number or word, so a search for the whole key may not show
// where it is used. Dropping one from a table because it seems unused fails here.
TEST_F(LanguageTablesTest, KeysThatCallersFormAreThere) {
    Keys formed = {"time_desc_hour_min", "time_desc_min", "info_remoter_type_TV", "info_remoter_type_Other",
                   "info_remoter_type_Air", "device_state_0", "device_state_1", "device_state_6"};
    for (int code = 1; code <= 16; ++code) formed.insert("api_error_" + std::to_string(code));
    for (int source = 0; source <= 4; ++source) formed.insert("source_" + std::to_string(source));
    for (int length = 0; length <= 2; ++length) formed.insert("ir_length_" + std::to_string(length));
    for (const char* setting : {"home", "sleep", "forget", "business", "settings", "login", "switchError", "gatewayError"})
        formed.insert(std::string("info_notification_setting_") + setting);
    for (const char* code : CODES) {
        const Keys keys = keysOf(code);
        for (const std::string& key : formed) EXPECT_TRUE(keys.count(key)) << code << " " << key;
        // The four arrow captions must stay out of the tables. For a key without text translate
        // gives the key itself, so adding a text would change what is shown for it.
        for (const char* arrow : {"up", "down", "left", "right"})
            EXPECT_FALSE(keys.count(std::string("button_caption_remoter_") + arrow)) << code << " " << arrow;
    }
}

// Compares the names in a text with those of the same key in the other tables, so that a parameter
// passed by a caller is used, or left out, alike in each language.
TEST_F(LanguageTablesTest, EveryTableNamesTheSamePlaceholdersForAKey) {
    for (const char* code : CODES) {
        int withPlaceholders = 0;
        for (const std::string& key : keysOf(code)) {
            const auto names = placeholders(text(code, key));
            // Counted before the exception below, so that key is part of the 145. The key that
            // only English has holds an empty text and adds nothing, which is why one number fits
            // tables of different sizes.
            if (!names.empty()) ++withPlaceholders;
            // The one text whose names differ: English mentions only masterName, the Chinese texts
            // slaveName too. The continue skips the comparison between tables, which would fail
            // for this key.
            if (key == "notify_body_configure_associate") {
                const std::set<std::string> expected =
                    std::string(code) == "en" ? std::set<std::string>{"masterName"}
                                              : std::set<std::string>{"masterName", "slaveName"};
                EXPECT_EQ(names, expected);
                continue;
            }
            for (const char* other : CODES) {
                // The key that only English has is passed over here, because the Chinese tables
                // have nothing to compare with.
                if (!tables().at(other).contains(key)) continue;
                EXPECT_EQ(names, placeholders(text(other, key))) << code << "/" << other << " " << key;
            }
        }
        EXPECT_EQ(withPlaceholders, 145) << code;
    }
}

// An empty text makes translate show the bare key, so a translation may be empty only where
// English is empty too. The last check names such a case, a key whose English text is empty and
// which the Chinese tables lack.
TEST_F(LanguageTablesTest, NoTextIsEmptyWhereEnglishHasOne) {
    for (const char* code : CODES) {
        for (const std::string& key : keysOf(code)) {
            bool englishIsEmpty = tables().at("en").contains(key) && text("en", key).empty();
            EXPECT_EQ(text(code, key).empty(), englishIsEmpty) << code << " " << key;
        }
    }
    EXPECT_TRUE(text("en", "panel_title_mobile_group_create_step_device").empty());
}

// The texts with line breaks are the same in all three tables, and the nine "help_" keys are all
// among them. Adding a break to a text in one language only fails for that table.
TEST_F(LanguageTablesTest, TheSameSixteenKeysHoldLineBreaksInEveryTable) {
    const Keys expected = {"help_create_group_device", "help_create_group_name", "help_device_manger",
                           "help_group_device_manager", "help_group_device_setting", "help_group_manger",
                           "help_group_setting_menu", "help_password", "help_system_setting", "info_ir_press_local",
                           "info_trace", "log_content", "log_curtain_content", "log_scene_content",
                           "notification_log_time", "system_log_time"};
    for (const char* code : CODES) {
        Keys withBreaks;
        for (const std::string& key : keysOf(code)) {
            if (text(code, key).find('\n') != std::string::npos) withBreaks.insert(key);
        }
        EXPECT_EQ(withBreaks, expected) << code;
    }
}

// The "help_" texts in the English table equal the Simplified Chinese ones, so a change to one of
// them has to be made in both tables.
TEST_F(LanguageTablesTest, EnglishHelpTextsAreTheSimplifiedChineseOnes) {
    for (const std::string& key : keysOf("en")) {
        if (!key.starts_with("help_")) continue;
        EXPECT_EQ(text("en", key), text("zh-CN", key)) << key;
    }
}

// Compared byte for byte, with the runs of blanks, the doubled colon and the full-width
// exclamation mark. The text of a single blank matters too: it is not empty, so it does not count
// as a missing text.
TEST_F(LanguageTablesTest, EnglishTextsKeepTheirExactForms) {
    const std::pair<const char*, const char*> FORMS[] = {
        {"api_error_16", "The toplimit of IR Controller,"},
        {"notify_title_socket_online", "{{hour}}:{{min}}:{{sec}} Account {{accountId}} Socket Online Remind::"},
        {"info_ir_detected_delay_close", "Turn off in                      Minutes"},
        {"info_schedule_loop", "Loop                        Hour"},
        {"info_register_user_limit_password2", " "},
        {"notify_body_home", "“{{deviceName}}”  turn on, maybe somebody go home now."},
        {"confirm_delete_remoter", "Really to delete the remoter \"{{remoter_name}}\"?"},
        {"confirm_alarm_cancel_successed", "Operation succeed！"},
        {"info_trace", "{{name}}\nTime:{{delay}} Minutes"},
        {"panel_title_group_manager", "Area ({{count}} areas)"},
    };
    for (const auto& [key, expected] : FORMS) EXPECT_EQ(text("en", key), expected) << key;
}

class LanguageChoiceTest : public testing::ProcessTest {
protected:
    // As start-up installs it: each table read when first reached.
    LanguageChoiceTest() { installBuiltInConfiguration(ConfigureManager::singleton()); }
    std::string translate(const std::string& key, const Json& params = nullptr) {
        return LanguageManager::singleton().translate(key, params);
    }
};

// The code must match exactly, including its case: "zh-cn" and the bare "zh" fall back to "en"
// just as "fr" and the empty string do. The return value is the code of the chosen table, not the
// one asked for.
TEST_F(LanguageChoiceTest, TheDeviceLanguageChoosesATableExactlyOrEnglish) {
    const std::pair<const char*, const char*> CHOICES[] = {
        {"zh-CN", "zh-CN"}, {"zh-TW", "zh-TW"}, {"en", "en"}, {"fr", "en"},
        {"zh-cn", "en"},    {"zh", "en"},       {"", "en"},
    };
    for (const auto& [device, chosen] : CHOICES) {
        EXPECT_EQ(LanguageManager::singleton().useDeviceLanguage(device), chosen) << device;
    }
    // The loop ended on English, so both texts come from a real switch. The word differs between
    // the two scripts, which shows that the right one of the Chinese tables is in use.
    LanguageManager::singleton().useDeviceLanguage("zh-TW");
    EXPECT_EQ(translate("confirm_button_yes"), "確定");
    LanguageManager::singleton().useDeviceLanguage("zh-CN");
    EXPECT_EQ(translate("confirm_button_yes"), "确定");
}

// Every key of every table, with its placeholders filled from the names
// themselves, gives what the table read in one go gives, across switches of
// the language back and forth.
TEST_F(LanguageChoiceTest, TablesReadWhenFirstReachedGiveTheTextsOfTheWholeTablesAcrossSwitches) {
    // A separate reading of the whole configuration, independent of the one that the fixture
    // installed, to serve as the reference.
    const Json eager = builtInConfiguration()["languages"];
    std::map<std::string, std::vector<std::string>> expected;
    for (const char* code : CODES) {
        // Sets the table directly, without useDeviceLanguage, so the expected texts do not depend
        // on the choice that is tested below.
        LanguageManager::singleton().setDataProvider(eager.at(code));
        for (const auto& [key, text] : eager.at(code).items()) expected[code].push_back(translate(key));
    }
    // "zh-TW" comes twice, so a table that has already been read is reached again. "fr" ends on
    // the English table, which is why the expected texts are looked up by the returned code.
    for (const char* code : {"zh-TW", "en", "zh-CN", "zh-TW", "fr"}) {
        const std::string chosen = LanguageManager::singleton().useDeviceLanguage(code);
        std::vector<std::string> texts;
        for (const auto& [key, text] : eager.at(chosen).items()) texts.push_back(translate(key));
        EXPECT_EQ(texts, expected[chosen]) << code;
    }
    // By now each of the three tables has been chosen, and the object in ConfigureManager must
    // equal the one read in one go.
    EXPECT_EQ(*ConfigureManager::singleton().getObject("languages"), eager);
    EXPECT_EQ(countDebugLines("[error]"), 0u);
}

// An empty object replaces what the fixture's constructor installed. The answer is still "en", but
// no table stands behind it, so translate gives an empty string and not the key.
TEST_F(LanguageChoiceTest, WithoutConfiguredTablesNoTableIsSetAndAnErrorLineSaysSo) {
    ConfigureManager::singleton().setDataProvider(Json::object());
    EXPECT_EQ(LanguageManager::singleton().useDeviceLanguage("zh-CN"), "en");
    EXPECT_EQ(translate("network_error"), "");
    EXPECT_EQ(countDebugLines("no language table \"en\""), 1u);
}

// Follows the look-up rules on the real texts. "api_error_17" lies beyond the last number and
// comes back as the key, as does "Living room", which is no key at all. Without a parameter
// "{{count}}" shows its bare name, giving "Area (count areas)". A zero counts as a value, so one
// hour and no minutes gives "1h(s)0m(s)".
TEST_F(LanguageChoiceTest, ShippedTablesAnswerAsCallersExpect) {
    EXPECT_EQ(translate("network_error"), "");  // before start-up chooses a table

    LanguageManager::singleton().useDeviceLanguage("en");
    EXPECT_EQ(translate("api_error_3"), "Sorry, the server is busy!");
    EXPECT_EQ(translate("api_error_3"), translate("api_error_1"));
    EXPECT_EQ(translate("api_error_17"), "api_error_17");
    EXPECT_EQ(translate("confirm_remoter_name_error"), "The remoter name is not right, please enter it again.");
    EXPECT_EQ(translate("panel_title_mobile_group_create_step_device"), "panel_title_mobile_group_create_step_device");
    EXPECT_EQ(translate("device_unknown"), "unnamed");
    EXPECT_EQ(translate("Living room"), "Living room");
    EXPECT_EQ(translate("panel_title_group_manager"), "Area (count areas)");
    EXPECT_EQ(translate("panel_title_group_manager", {{"count", 3}}), "Area (3 areas)");
    EXPECT_EQ(translate("confirm_nameless", {{"limit", 1}}), "Dear,name should be not less than 1.");
    EXPECT_EQ(translate("column_device_name", {{"relay_count", 2}}), "Name");
    EXPECT_EQ(translate("time_desc_min", {{"hour", 0}, {"min", 5}}), "5m(s)");
    EXPECT_EQ(translate("time_desc_hour_min", {{"hour", 1}, {"min", 0}}), "1h(s)0m(s)");
    const Json associate = {{"masterName", "Hall"}, {"slaveName", "Porch"}};
    EXPECT_EQ(translate("notify_body_configure_associate", associate),
              "Device “Hall” remote control setting has changed.");

    // The same two parameters are used in full here, while the English text leaves slaveName out.
    // The mobile group key gives itself in both cases: its English text is empty, and the Chinese
    // tables do not have it.
    for (const char* chinese : {"zh-CN", "zh-TW"}) {
        LanguageManager::singleton().useDeviceLanguage(chinese);
        const std::string message = translate("notify_body_configure_associate", associate);
        EXPECT_NE(message.find("Hall"), std::string::npos) << chinese;
        EXPECT_NE(message.find("Porch"), std::string::npos) << chinese;
        EXPECT_NE(translate("confirm_remoter_name_error"), "confirm_remoter_name_error") << chinese;
        EXPECT_EQ(translate("panel_title_mobile_group_create_step_device"), "panel_title_mobile_group_create_step_device");
    }
}

}  // namespace
}  // namespace hovrel
