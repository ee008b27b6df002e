/*
 * Checks how the ConfigureManager singleton finds values in a JSON document and converts them. A
 * path is walked step by step through objects and lists, and the typed getters then accept a value
 * of their own type and nothing near it. Whatever can't be found or converted comes back as null
 * or an empty optional, so callers can tell a missing value from a zero.
 */
#include "app/managers/configure_manager.h"
#include "framework/misc/process_state.h"
#include "support/process_fixture.h"

#include <limits>

namespace hovrel {
namespace {

using Json = ConfigureManager::Json;

class ConfigureManagerTest : public testing::ProcessTest {
protected:
    // Sets the same small document before each test; its keys with a dot or a blank at the end are
    // there to be awkward.
    ConfigureManagerTest() {
        manager().setDataProvider(Json::parse(R"({
            "sys": {"port": 9000, "servers": ["host", "10.0.0.1"]},
            "flags": {"on": true},
            "zones": {"St. Kitts": -4, "Abidjan ": 0},
            "layouts": [{"name": "TV"}, {"name": "Other"}],
            "numbers": {"big": 3000000000, "negative": -11, "fraction": 1.5, "text": "9"}
        })"));
    }
    static ConfigureManager& manager() { return ConfigureManager::singleton(); }
};

TEST_F(ConfigureManagerTest, ReadsValuesByDottedAndListPaths) {
    EXPECT_EQ(manager().getInt("sys.port"), 9000);
    EXPECT_EQ(manager().getString("sys.servers.1"), "10.0.0.1");
    EXPECT_EQ(manager().getString({"layouts", 1, "name"}), "Other");
    // In a list path an index may also be given as text, so "0" finds the first layout as the
    // number 1 finds the second.
    EXPECT_EQ(manager().getString({"layouts", "0", "name"}), "TV");
    EXPECT_EQ(manager().getInt({"zones", "St. Kitts"}), -4);
    EXPECT_EQ(manager().getInt({"zones", "Abidjan "}), 0);
    EXPECT_EQ(manager().getBool("flags.on"), true);
    EXPECT_EQ(manager().getInt("numbers.negative"), -11);
    ASSERT_NE(manager().getList("sys.servers"), nullptr);
    EXPECT_EQ(manager().getList("sys.servers")->size(), 2u);
    ASSERT_NE(manager().getObject("sys"), nullptr);
    // An empty path means the document itself, with its five sections.
    EXPECT_EQ(manager().get("")->size(), 5u);
}

// The first half fails on the way to a value, the second half on its type.
TEST_F(ConfigureManagerTest, AMissingOrMistypedValueGivesNothing) {
    EXPECT_EQ(manager().get("sys.host"), nullptr);
    EXPECT_EQ(manager().get("nothing.below"), nullptr);
    EXPECT_EQ(manager().get("sys.port.deeper"), nullptr);
    EXPECT_EQ(manager().get({"zones", "Abidjan"}), nullptr);
    // Split at its dots, this path looks for "St" and then " Kitts", so such a name can be reached
    // by a list path alone.
    EXPECT_EQ(manager().get("zones.St. Kitts"), nullptr);
    EXPECT_EQ(manager().get({"layouts", 2}), nullptr);
    EXPECT_EQ(manager().get({"layouts", -1}), nullptr);
    EXPECT_EQ(manager().get("layouts.name"), nullptr);
    // Text counts as an index when it is plain digits; a sign in front makes it an ordinary key,
    // which a list does not have.
    EXPECT_EQ(manager().get("layouts.+1"), nullptr);
    EXPECT_EQ(manager().get({"sys", 0}), nullptr);

    EXPECT_EQ(manager().getInt("sys.servers"), std::nullopt);
    EXPECT_EQ(manager().getInt("numbers.fraction"), std::nullopt);
    EXPECT_EQ(manager().getInt("numbers.text"), std::nullopt);
    // The number 3000000000 is above 2147483647, the largest 32-bit int, and is refused instead of
    // wrapping to a negative one.
    EXPECT_EQ(manager().getInt("numbers.big"), std::nullopt);
    EXPECT_EQ(manager().getInt("flags.on"), std::nullopt);
    EXPECT_EQ(manager().getBool("sys.port"), std::nullopt);
    EXPECT_EQ(manager().getString("sys.port"), std::nullopt);
    EXPECT_EQ(manager().getList("sys"), nullptr);
    EXPECT_EQ(manager().getObject("sys.servers"), nullptr);
}

TEST_F(ConfigureManagerTest, StartsEmptyInEveryProcessAndIsReplacedWhole) {
    manager().setDataProvider(Json::parse(R"({"ir": {"max": 48}})"));
    // The second document has no sys section, so finding one here would mean that the two had been
    // merged.
    EXPECT_EQ(manager().get("sys"), nullptr);
    EXPECT_EQ(manager().getInt("ir.max"), 48);

    resetProcessState();
    // After the reset the document is an empty object, not null, so lookups still work and find
    // nothing.
    EXPECT_TRUE(manager().dataProvider().is_object());
    EXPECT_TRUE(manager().dataProvider().empty());
    EXPECT_EQ(manager().getInt("ir.max"), std::nullopt);
}

}  // namespace
}  // namespace hovrel
