/*
 * Checks the configuration document made from embedded data files. The first tests install the
 * built-in document in the ConfigureManager singleton and compare its sections, remoter layouts
 * and time zones with fixed values. The others pass small file tables of their own, some of them
 * broken, to the two ways of making a document: in one go, or installed so that a language table
 * is read when something first reaches it. Both have to give the same document, and errors are
 * followed through the debug lines, whose number also tells when and how often a table was read.
 */
#include "app/build_settings.h"
#include "app/managers/configure_document.h"
#include "app/managers/language_manager.h"
#include "support/process_fixture.h"

#include <map>
#include <set>

namespace hovrel {
namespace {

using Json = ConfigureManager::Json;

// Installs the built-in document anew for each test, since the framework makes a fresh fixture
// object every time.
class BuiltInConfigurationTest : public testing::ProcessTest {
protected:
    BuiltInConfigurationTest() { manager().setDataProvider(builtInConfiguration()); }
    static ConfigureManager& manager() { return ConfigureManager::singleton(); }
    // Dereferences without a check, so the timezone section has to be there and be an object.
    static const Json& zones() { return *manager().getObject("timezone"); }
};

// Compares whole sets of names, so an extra section or language fails just as a missing one does.
TEST_F(BuiltInConfigurationTest, HoldsTheEightSectionsAndNothingElse) {
    std::set<std::string> sections;
    for (const auto& [key, value] : manager().dataProvider().items()) sections.insert(key);
    EXPECT_EQ(sections, (std::set<std::string>{"ir", "languages", "limit", "notification", "remoters", "settings", "sys",
                                               "timezone"}));
    std::set<std::string> languages;
    for (const auto& [code, table] : manager().getObject("languages")->items()) {
        // A language counts when its table is an object with at least one text in it, so an empty
        // table would show up as a missing language.
        if (table.is_object() && !table.empty()) languages.insert(code);
    }
    EXPECT_EQ(languages, (std::set<std::string>{"en", "zh-CN", "zh-TW"}));
    // Comes last so that errors logged while the sections and tables were read above are caught
    // too.
    EXPECT_TRUE(debugLines().empty());
}

// Pins single values across the sections, so a slip in a data file shows up as a wrong value at a
// known path.
TEST_F(BuiltInConfigurationTest, EverySectionHoldsItsValues) {
    struct Case {
        // A path is either dotted text or a list of steps. The zone names need the list, because a
        // name such as "St. Kitts" has a dot of its own and would be split.
        ConfigurePath path;
        Json expected;
    };
    // Host names are taken from BuildSettings, so the expectations follow the build. Zone names
    // are compared letter by letter, with the blank some of them end in. Digits inside a zone name
    // are not its offset: "Moscow -3, Novosibirsk, Omsk" holds 6. A number in a dotted path picks
    // a list element, so remoters.2 is the third layout.
    const Case cases[] = {
        {"ir.max", 48},
        {"limit.rename_min_length", 1},
        {"limit.rename_max_length", 16},
        {"limit.register_min_length", 11},
        {"limit.register_max_length", 20},
        {"limit.password_min_length", 6},
        {"limit.password_max_length", 11},
        {"limit.register_user_count", 1},
        {"limit.group", 400},
        {"limit.ir_codes_max", 50},
        {"limit.login", 100},
        {"limit.node", 100},
        {"notification.android", Json{{"port", 9008}, {"server", BuildSettings::pushHost()}}},
        {"notification.forget", Json{{"delay", 3600000}, {"end_hour", 17}, {"open", 7200}, {"start_hour", 8}}},
        {"notification.home", Json{{"hour", 17}, {"min", 30}}},
        {"notification.sleep",
         Json{{"delay", 600000}, {"end_hour", 6}, {"end_min", 0}, {"start_hour", 22}, {"start_min", 0}}},
        {"settings", Json{{"alarm_interval", 900}, {"server_timezone", 8}}},
        {"sys.port", 9000},
        {"sys.version", 3},
        {"sys.servers", Json::array({BuildSettings::serverHost(), BuildSettings::serverAddress()})},
        {"remoters.0.instanceName", "TV"},
        {"remoters.1.instanceName", "Other"},
        {"remoters.2.instanceName", "Air"},
        {"remoters.0.instances.btnBrower",
         Json{{"type", "ir_auto_channel"}, {"caption", "button_caption_remoter_brower"}, {"bindKey", "btnUp"}}},
        {"remoters.0.instances.btnUp", Json{{"type", "ir_code"}, {"caption", "button_caption_remoter_up"}}},
        {"remoters.0.instances.btnMainPage",
         Json{{"type", "ir_code"}, {"caption", "button_caption_remoter_main_page"}, {"rename", true}}},
        {"remoters.0.instances.btnNum7", Json{{"type", "ir_code"}, {"caption", "button_caption_remoter_num_7"}}},
        {"remoters.0.instances.btnPowerOff",
         Json{{"type", "ir_code"}, {"caption", "button_caption_remoter_tv_poweroff"}, {"scene", true}}},
        {"remoters.0.instances.btnTV.caption", "button_caption_remoter_tv_av"},
        {"remoters.0.instances.favorites.type", "ir_favorite"},
        {"remoters.0.instances.favorites.itemSurface", "TVFavoriteItem"},
        {"remoters.0.instances.favorites.addSurface", "TVAddFavoriteItem"},
        {"remoters.0.instances.favorites.favorite_channel_0", "btnNum0"},
        {"remoters.0.instances.favorites.favorite_channel_9", "btnNum9"},
        {"remoters.0.instances.favorites.confirm", "btnConfirm"},
        {"remoters.1.instances.btnCustorm8",
         Json{{"type", "ir_code"}, {"caption", "button_caption_custom"}, {"rename", true}}},
        {"remoters.1.instances.btnPowerOff",
         Json{{"type", "ir_code"}, {"caption", "button_caption_custom_power_off"}, {"scene", true}}},
        {"remoters.2.instances.btnAir14", Json{{"type", "ir_custom_air"}, {"scene", true}}},
        {"remoters.2.instances.btnPowerOff",
         Json{{"type", "ir_code"}, {"caption", "button_caption_air_power_off"}, {"scene", true}}},
        {{"timezone", "Abidjan "}, 0},
        {{"timezone", "Alaska "}, -9},
        {{"timezone", "Tokyo"}, 9},
        {{"timezone", "中国时间-北京"}, 8},
        {{"timezone", "St. Kitts"}, -4},
        {{"timezone", "STANLEY "}, -4},
        {{"timezone", "Araguaína"}, -3},
        {{"timezone", "Moscow -3, Novosibirsk, Omsk"}, 6},
        {{"timezone", "Moscow 9 - Pietro Pavlov Petropavlovsk Kamchatka"}, 12},
        {{"timezone", "Christmas Island"}, 14},
        {{"timezone", "Apia"}, -11},
    };
    for (const Case& c : cases) {
        const Json* value = manager().get(c.path);
        // Stops before the null pointer is read. The expected value is printed because it is what
        // identifies the case.
        ASSERT_NE(value, nullptr) << c.expected.dump();
        EXPECT_EQ(*value, c.expected);
    }
}

TEST_F(BuiltInConfigurationTest, RemoterLayoutsHoldTheirKeys) {
    const std::set<std::string> kinds = {"ir_code", "ir_custom_air", "ir_favorite", "ir_auto_channel"};
    // Indexed by the layout's place in the list: 25 entries for TV, 10 for Other and 16 for Air.
    // The favorites entry counts as one, whatever it holds.
    const std::size_t keyCounts[] = {25, 10, 16};
    ASSERT_EQ(manager().getList("remoters")->size(), 3u);
    for (int type = 0; type < 3; ++type) {
        const Json* instances = manager().getObject({"remoters", type, "instances"});
        ASSERT_NE(instances, nullptr);
        EXPECT_EQ(instances->size(), keyCounts[type]) << type;
        for (const auto& [name, entry] : instances->items()) {
            // An entry without a type reads as empty text here, which is not among the kinds, so
            // it fails as an unknown type would.
            EXPECT_TRUE(kinds.contains(entry.value("type", ""))) << name;
            for (const char* flag : {"rename", "scene"}) {
                // A flag is either left out or true. Written as false it would fail here, so its
                // presence alone can be taken as the answer.
                if (entry.contains(flag)) {
                    EXPECT_EQ(entry[flag], true) << name << " " << flag;
                }
            }
            // The caption is required for plain codes alone; btnAir14, an ir_custom_air entry, has
            // none.
            if (entry["type"] == "ir_code") {
                EXPECT_TRUE(entry.contains("caption")) << name;
            }
        }
    }
    const Json& favorites = manager().getObject("remoters.0.instances")->at("favorites");
    for (const char* absent : {"scrollType", "row", "column"}) EXPECT_FALSE(favorites.contains(absent)) << absent;
    // Index 3 is one past the last of the three layouts and gives null, not an error.
    EXPECT_EQ(manager().get("remoters.3"), nullptr);
}

TEST_F(BuiltInConfigurationTest, ZoneListHoldsTheNamedZonesByOffset) {
    // Runs over the 26 whole offsets from -11 to 14. The counts add up to 298, the size checked
    // below, so a zone moved to another offset changes two of them while the total stays the same.
    const std::map<int, int> zonesPerOffset = {
        {-11, 4}, {-10, 5}, {-9, 3}, {-8, 5}, {-7, 6}, {-6, 11}, {-5, 13}, {-4, 32}, {-3, 15},
        {-2, 2},  {-1, 2},  {0, 23}, {1, 36}, {2, 31}, {3, 20},  {4, 10},  {5, 11}, {6, 9},
        {7, 8},   {8, 13},  {9, 10}, {10, 8}, {11, 6}, {12, 12}, {13, 2},  {14, 1}};
    std::map<int, int> counted;
    int endingInBlank = 0;
    for (const auto& [name, offset] : zones().items()) {
        // Checked before the conversion, because reading a fraction such as 5.5 as an int would
        // quietly count it under 5.
        ASSERT_TRUE(offset.is_number_integer()) << name;
        ++counted[offset.get<int>()];
        if (name.ends_with(' ')) ++endingInBlank;
    }
    EXPECT_EQ(zones().size(), 298u);
    EXPECT_EQ(counted, zonesPerOffset);
    EXPECT_EQ(endingInBlank, 82);
    // The lookup does not trim. These names exist with a blank at the end, so asking without it
    // must find nothing.
    for (const char* withoutItsBlank : {"Abidjan", "Alaska", "Johnston", "Zurich"}) {
        EXPECT_EQ(manager().get({"timezone", withoutItsBlank}), nullptr) << withoutItsBlank;
    }
}

// Starts without a document; the tests bring their own file tables.
class ConfigurationFromFilesTest : public testing::ProcessTest {};

TEST_F(ConfigurationFromFilesTest, MakesSectionsAndTablesAndLeavesOutWhatIsBroken) {
    // The texts passed in are string literals, which live as long as the program, so the pointers
    // kept in the table stay valid.
    auto file = [](const char* path, std::string_view text) { return rt::EmbeddedFile{path, text.data(), text.size()}; };
    // The part of the path after "configuration/" names the section and the part after "lang/" the
    // language. Files in a deeper or another directory are passed over. The limit text breaks off
    // in the middle, and the sys and zh-CN texts are valid JSON but lists where a map is needed.
    // An entry of nulls ends the table.
    const rt::EmbeddedFile files[] = {
        file("configuration/ir.json", R"({"max": 48})"),
        file("configuration/limit.json", R"({"node": )"),
        file("configuration/sys.json", R"([9000])"),
        file("configuration/deeper/ignored.json", R"({})"),
        file("lang/en.json", R"({"network_error": "Network error"})"),
        file("lang/zh-CN.json", R"(["not", "a", "table"])"),
        file("other/ignored.json", R"({})"),
        {nullptr, nullptr, 0},
    };
    Json document = configurationFromFiles(files);

    EXPECT_EQ(document["ir"], Json({{"max", 48}}));
    // Asked with contains, because indexing a document that is not const would add the missing key
    // with a null value.
    EXPECT_FALSE(document.contains("limit"));
    EXPECT_FALSE(document.contains("deeper"));
    EXPECT_FALSE(document.contains("ignored"));
    // The zh-CN list is dropped without harm to the en table beside it.
    EXPECT_EQ(document["languages"], Json({{"en", {{"network_error", "Network error"}}}}));
    // The list from the file is thrown away, but the section still exists, since the servers come
    // from the build settings. The notification section below has no file at all and comes about
    // in the same way.
    EXPECT_EQ(document["sys"], Json({{"servers", {BuildSettings::serverHost(), BuildSettings::serverAddress()}}}));
    EXPECT_EQ(document["notification"], Json({{"android", {{"server", BuildSettings::pushHost()}}}}));
    // One line for each of the three broken files, with the path or section that tells them apart.
    EXPECT_EQ(countDebugLines("[error] : configuration: data file,configuration/limit.json,is not valid JSON:"), 1u);
    EXPECT_EQ(countDebugLines("[error] : configuration: section,sys,is not a map"), 1u);
    EXPECT_EQ(countDebugLines("language table,lang/zh-CN.json,is not a map"), 1u);
}

// Follows the order in which tables are read, so its steps can't be swapped: a read moved further
// up would change the error counts below.
TEST_F(ConfigurationFromFilesTest, InstalledTablesAreReadWhenFirstReachedAndBrokenOnesLeftOutWithTheirErrorLine) {
    auto file = [](const char* path, std::string_view text) { return rt::EmbeddedFile{path, text.data(), text.size()}; };
    const rt::EmbeddedFile files[] = {
        file("lang/en.json", R"({"network_error": "Network error"})"),
        file("configuration/ir.json", R"({"max": 48})"),
        file("lang/zh-CN.json", R"({"network_error": "网络错误"})"),
        file("lang/zh-TW.json", R"({"network_error": )"),
        file("lang/xx.json", R"(["not", "a", "table"])"),
        {nullptr, nullptr, 0},
    };
    ConfigureManager& manager = ConfigureManager::singleton();
    // From here on the files array serves as the source for later reads, not just for this call.
    installConfigurationFromFiles(manager, files);
    EXPECT_EQ(manager.getInt("ir.max"), 48);
    EXPECT_EQ(LanguageManager::singleton().useDeviceLanguage("zh-CN"), "zh-CN");
    EXPECT_EQ(LanguageManager::singleton().translate("network_error"), "网络错误");

    // The pointer is kept to the end of the test, where it has to be good still after the other
    // tables have been read.
    const Json* chinese = manager.getObject({"languages", "zh-CN"});
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(*chinese, Json({{"network_error", "网络错误"}}));
    // A language without a file gives null, and asking for it does not make the broken tables be
    // read.
    EXPECT_EQ(manager.get({"languages", "fr"}), nullptr);
    EXPECT_TRUE(debugLines().empty()) << "the broken tables are not read yet";

    // Asks twice on purpose: the single error line counted below shows that a failed table is
    // remembered and not parsed again.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(manager.get({"languages", "zh-TW", "network_error"}), nullptr);
    EXPECT_EQ(LanguageManager::singleton().useDeviceLanguage("zh-TW"), "en") << "a broken table falls back as a missing one";
    EXPECT_EQ(LanguageManager::singleton().translate("network_error"), "Network error");
    EXPECT_EQ(countDebugLines("[error] : configuration: data file,lang/zh-TW.json,is not valid JSON:"), 1u);
    // Nothing has asked for this language yet, so its file has not been looked at and there is no
    // complaint about it.
    EXPECT_EQ(countDebugLines("language table,lang/xx.json"), 0u);

    const Json whole = {{"en", {{"network_error", "Network error"}}}, {"zh-CN", {{"network_error", "网络错误"}}}};
    // Asking for the whole section reads the tables that are left, which is when the list in
    // xx.json is found and reported. Neither broken language gets a key, not even an empty one.
    EXPECT_EQ(*manager.getObject("languages"), whole);
    EXPECT_EQ(manager.dataProvider()["languages"], whole);
    // Making the document in one go reads all the files again, so it logs the errors a second
    // time. That is where the second xx line counted next comes from.
    EXPECT_EQ(manager.dataProvider(), configurationFromFiles(files)) << "the document reads as the one made in one go";
    EXPECT_EQ(countDebugLines("language table,lang/xx.json,is not a map"), 2u) << "once installed, once made in one go";
    EXPECT_EQ(*chinese, Json({{"network_error", "网络错误"}})) << "a table read before stays where it was";
    EXPECT_EQ(manager.getString({"languages", "zh-CN", "network_error"}), "网络错误");
}

}  // namespace
}  // namespace hovrel
