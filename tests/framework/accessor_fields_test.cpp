/*
 * Checks how accessor objects turn received JSON into typed fields, change them locally and write
 * them back. The first tests call the conversion functions and the member lookup directly; the
 * later ones drive a sample record through deserialize, its generated mutators and serialize. The
 * fixture counts published object updates, which arrive on a later time slice and not at the
 * moment of a change. Tests that count announcements therefore have to let time pass between
 * reading a record, changing it and looking at the count.
 */
#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"
#include "framework/ao/field_value.h"
#include "framework/ao/member_cursor.h"
#include "framework/subscribe/publisher.h"
#include "support/process_fixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;
using Ids = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

// One field of every kind.
class SampleRecord final : public AccessorObject {
public:
    // The serialization test expects this number under "accessorType", so the two have to change
    // together.
    std::uint32_t accessorType() const override { return 250; }

    // The fields stand in the order in which the serialization test expects their keys, so adding
    // or moving one means updating that list. The last argument of a scalar is its value before
    // anything is received, and the cap of 3 on members binds the mutators, not received data.
    HOVREL_SET_FIELD(codes)
    HOVREL_OBJECT_FIELD(content, ObjectField::WhenAbsent::EmptyObject)
    HOVREL_SCALAR_FIELD(std::int32_t, count, 7)
    HOVREL_SCALAR_FIELD(bool, enabled, true)
    HOVREL_LIST_FIELD(std::int32_t, levels, ListRules::keepingDuplicates())
    HOVREL_LIST_FIELD(std::string, members, ListRules::deduplicating(3))
    HOVREL_SCALAR_FIELD(std::string, name, "unknown")
    HOVREL_OBJECT_FIELD(params, ObjectField::WhenAbsent::NoObject)
    HOVREL_KEYED_MAP(std::int32_t, slaves)
    HOVREL_SLOT_ARRAY(std::string, slots)
    HOVREL_SCALAR_FIELD(Seconds, time, 0)
};

// Listens for object updates from construction on, so that a test can compare a mutator's effect
// on the record with the number of messages it causes. The counter is shared by the whole test,
// and updatesAfterSlice() restarts it.
class AccessorFieldsTest : public testing::ProcessTest {
protected:
    AccessorFieldsTest() {
        // The members are already initialized when the constructor body runs, so the callback is
        // complete before it is handed over.
        Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    }

    std::shared_ptr<SampleRecord> read(const char* text) {
        // The record starts with its defaults and then receives the text once, so fields missing
        // from the text show what a first read leaves in them.
        auto record = std::make_shared<SampleRecord>();
        record->deserialize(Json::parse(text));
        return record;
    }
    // Update messages published after the next slice.
    int updatesAfterSlice() {
        // Messages counted earlier are dropped, but a change still waiting to be announced is
        // published by the advance below and counts. Tests that want just their own change call
        // advance(41) first.
        updates = 0;
        advance(41);
        return updates;
    }

    int updates = 0;

private:
    // The callback captures this, so it must not run once the fixture is gone.
    MessageCallback _onUpdate = makeMessageCallback([this](const GameMessage&) { ++updates; });
};

TEST(FieldValueTest, NumbersConvertAsTheRuntimeDoes) {
    struct Case {
        const char* json;
        std::uint32_t uint32;
        std::int32_t int32;
        std::int64_t seconds;
    };
    // The 32-bit columns drop the fraction and wrap modulo 2^32, while seconds keep 64 bits and
    // saturate. For example -3.9 becomes -3, which is 4294967293 unsigned, and 4102444800 -
    // 4294967296 gives -192522496. The row 18446744073709551615 pins down that integers wrap
    // exactly: rounded to a double it would be 2^64 and give 0.
    const Case cases[] = {
        {"7", 7, 7, 7},
        {"3.9", 3, 3, 3},
        {"-3.9", 4294967293u, -3, -3},
        {"-1", 4294967295u, -1, -1},
        {"2147483648", 2147483648u, -2147483647 - 1, 2147483648},
        {"4294967297", 1, 1, 4294967297},
        {"4102444800", 4102444800u, -192522496, 4102444800},  // 2100-01-01, beyond 32 bits signed
        {"1e300", 0, 0, std::numeric_limits<std::int64_t>::max()},
        {"18446744073709551615", 4294967295u, -1, std::numeric_limits<std::int64_t>::max()},
        {"\"12\"", 12, 12, 12},
        {"\" 0x1f \"", 31, 31, 31},
        {"\"abc\"", 0, 0, 0},
        {"\"Infinity\"", 0, 0, 0},
        {"\"\"", 0, 0, 0},
        {"true", 1, 1, 1},
        {"null", 0, 0, 0},
        {"[5]", 0, 0, 0},
        {"{}", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json value = Json::parse(c.json);
        EXPECT_EQ(toUint32(value), c.uint32);
        EXPECT_EQ(toInt32(value), c.int32);
        EXPECT_EQ(toSeconds(value), c.seconds);
    }
}

TEST(FieldValueTest, TextsFlagsIdsAndIndexKeys) {
    // Negative zero loses its sign, null becomes the empty text, and an array becomes its JSON
    // text.
    const std::pair<const char*, const char*> texts[] = {
        {"\"a\"", "a"}, {"5", "5"}, {"2.5", "2.5"}, {"-0.0", "0"}, {"true", "true"}, {"null", ""}, {"[1]", "[1]"},
    };
    for (const auto& [json, text] : texts) EXPECT_EQ(toText(Json::parse(json)), text) << json;

    // Truth follows the JavaScript rules: the text "0" and empty arrays or objects count as true,
    // while zero, null and the empty text count as false.
    const std::pair<const char*, bool> flags[] = {
        {"false", false}, {"0", false}, {"0.0", false}, {"null", false}, {"\"\"", false},
        {"true", true},   {"2", true},  {"\"0\"", true}, {"[]", true},   {"{}", true},
    };
    for (const auto& [json, flag] : flags) EXPECT_EQ(toFlag(Json::parse(json)), flag) << json;

    // A whole number is a usable id however it is written, so 42 and 42.0 both name record "42".
    // Fractions, flags, containers, the empty text and a number as large as 1e300 yield no id.
    EXPECT_EQ(toRecordId(Json("mac")), "mac");
    EXPECT_EQ(toRecordId(Json(42)), "42");
    EXPECT_EQ(toRecordId(Json(42.0)), "42");
    for (const char* unusable : {"\"\"", "1.5", "true", "null", "{}", "[]", "1e300"}) {
        EXPECT_FALSE(toRecordId(Json::parse(unusable))) << unusable;
    }

    // Leading digits are enough, so "3a" is index 3, but a key that starts with another character
    // has no index. 4095 is accepted and 4096 refused.
    EXPECT_EQ(toFieldIndex("12"), 12u);
    EXPECT_EQ(toFieldIndex("3a"), 3u);
    EXPECT_EQ(toFieldIndex("4095"), 4095u);
    EXPECT_FALSE(toFieldIndex("4096"));
    // A number too long for the integer type has to be refused as well, not wrapped round to a
    // small index.
    EXPECT_FALSE(toFieldIndex("999999999999999999999999"));
    EXPECT_FALSE(toFieldIndex("x1"));
    EXPECT_FALSE(toFieldIndex(""));
}

TEST(MemberCursorTest, FindsWhatFindMemberFindsWhateverTheOrderOfTheKeys) {
    Json large = Json::object();
    // Forty members make sure the cursor is also compared with findMember on an object of the
    // larger kind.
    for (int i = 0; i < 40; ++i) large["k" + std::to_string(i)] = i;  // beyond the size that objects index
    const Json small = Json::parse(R"({"id": 1, "name": "n", "n": 2, "version": 3, "nam": 4})");
    // The walks ask in stored order, in reverse, and with jumps, repeats and absent keys. "nam"
    // and "names" sit next to "name", and "k" next to "k0", to catch a comparison that looks at a
    // prefix alone.
    const std::vector<std::pair<const Json*, Ids>> walks = {
        {&small, {"id", "name", "n", "version", "nam"}},
        {&small, {"nam", "version", "n", "name", "id"}},
        {&small, {"version", "id", "missing", "id", "nam", "", "names", "n"}},
        {&large, {"k39", "k0", "k1", "k20", "k19", "k4", "k", "k40", "k38", "k39"}},
    };
    for (const auto& [object, keys] : walks) {
        // One cursor serves the whole walk, so whatever position it keeps after one lookup, hit or
        // miss, must not spoil the next.
        MemberCursor members(*object);
        for (const auto& key : keys) {
            // Pointers are compared, not values, so the cursor has to return the very member
            // inside the object and null for an absent key.
            const Json* expected = findMember(*object, key);
            EXPECT_EQ(members.find(key), expected) << key;
        }
    }
    // An array or a text that contains "id" still has no member of that name, so the lookup gives
    // null here too.
    for (const char* text : {"{}", "[\"id\"]", "\"id\"", "null"}) {
        const Json value = Json::parse(text);
        MemberCursor members(value);
        EXPECT_EQ(members.find("id"), nullptr) << text;
    }
}

TEST_F(AccessorFieldsTest, ANewRecordHoldsTheDefaults) {
    auto record = read(R"({"id": "s"})");
    EXPECT_EQ(record->count(), 7);
    EXPECT_TRUE(record->enabled());
    EXPECT_EQ(record->name(), "unknown");
    EXPECT_EQ(record->time(), 0);
    EXPECT_TRUE(record->codes().empty());
    EXPECT_TRUE(record->members().empty());
    EXPECT_TRUE(record->slots().empty());
    EXPECT_TRUE(record->slaves().empty());
    // An object field declared with EmptyObject reads as {} when nothing was received, whereas one
    // declared with NoObject reads as null.
    EXPECT_EQ(record->content(), Json::object());
}

TEST_F(AccessorFieldsTest, AnOmittedScalarKeepsItsValueAndAnOmittedCollectionIsEmptied) {
    auto record = read(R"({"id": "s", "count": 3, "enabled": false, "name": "hall", "time": 4102444800,
        "codes": [1], "levels": [1, 1], "members": ["a"], "slaves": {"r": 1}, "slots": ["x"],
        "content": {"name": "n"}, "params": {"p": 1}})");
    // Taken before the second read and examined after it, this reference shows that the record
    // refills the same vector. A copy would still hold "a".
    const std::vector<std::string>& liveMembers = record->members();

    record->deserialize(Json::parse(R"({"id": "s"})"));

    EXPECT_EQ(record->count(), 3);
    EXPECT_FALSE(record->enabled());
    EXPECT_EQ(record->name(), "hall");
    EXPECT_EQ(record->time(), 4102444800);
    EXPECT_TRUE(record->codes().empty());
    EXPECT_TRUE(record->levels().empty());
    EXPECT_TRUE(liveMembers.empty());  // refilled in place
    EXPECT_TRUE(record->slaves().empty());
    EXPECT_TRUE(record->slots().empty());
    EXPECT_EQ(record->content(), Json::object());
    EXPECT_TRUE(record->params().is_null());
}

TEST_F(AccessorFieldsTest, ScalarsConvertTheReceivedValue) {
    // Received values go through the conversions tested above: the text "12" becomes 12, the
    // number 5 becomes the text "5", and -1.5 is cut towards zero to -1.
    auto record = read(R"({"id": "s", "count": "12", "enabled": 0, "name": 5, "time": -1.5})");
    EXPECT_EQ(record->count(), 12);
    EXPECT_FALSE(record->enabled());
    EXPECT_EQ(record->name(), "5");
    EXPECT_EQ(record->time(), -1);

    // An explicit null is a received value, unlike an omitted key: count becomes 0, neither
    // keeping 12 nor returning to its default 7, and name becomes empty.
    record->deserialize(Json::parse(R"({"id": "s", "count": null, "enabled": "yes", "name": null})"));
    EXPECT_EQ(record->count(), 0);
    EXPECT_TRUE(record->enabled());
    EXPECT_EQ(record->name(), "");
}

TEST_F(AccessorFieldsTest, ListsArriveAsArraysOrIndexKeyedObjectsAndKeepWhatTheyReceive) {
    struct Case {
        const char* members;
        Ids expected;
        bool errorLine;
    };
    // Index-keyed objects are ordered by index, not by arrival, so {"7": "b", "2": "a"} gives a,
    // b, and "2a" counts as index 2. An entry whose key is no index or too large is dropped with
    // an error line, while a value that is no list at all gives an empty list silently.
    const Case cases[] = {
        {R"(["x", "y"])", {"x", "y"}, false},
        {R"({"1": "y", "0": "x"})", {"x", "y"}, false},
        {R"({"7": "b", "2": "a"})", {"a", "b"}, false},
        {R"({"2a": "c", "0": "a"})", {"a", "c"}, false},
        {R"(["a", "a", "b", "c", "d"])", {"a", "a", "b", "c", "d"}, false},  // no de-duplication, no cap
        {R"({"0": "a", "k": "lost", "99999999999": "huge"})", {"a"}, true},
        {R"("not a list")", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        // Debug lines add up over the loop, so each case compares with the count taken just before
        // its own read.
        const auto errorsBefore = countDebugLines("[error]");
        auto record = read((std::string(R"({"id": "s", "members": )") + c.members + "}").c_str());
        EXPECT_EQ(record->members(), c.expected);
        EXPECT_EQ(countDebugLines("[error]") > errorsBefore, c.errorLine);
    }

    // Far more elements than the cap of 3 must all survive, because the cap does not apply to
    // received data.
    Json many = {{"id", "s"}, {"members", Json::array()}};
    for (int i = 0; i < 150; ++i) many["members"].push_back("id" + std::to_string(i));
    auto record = std::make_shared<SampleRecord>();
    record->deserialize(many);
    EXPECT_EQ(record->members().size(), 150u);
}

TEST_F(AccessorFieldsTest, ListMutatorsDeduplicateAndCapAsTheirRulesSay) {
    struct Case {
        const char* what;
        std::function<void(SampleRecord&)> change;
        Ids members;
        Ints levels;
        int updates;
    };
    // Each case starts from members a, b, c, already at the cap of 3, and levels 1, 1. Pushing "d"
    // makes four and drops "a". Pushing "b" first takes out the old "b", which leaves two, so
    // nothing is dropped and the result is a, c, b.
    const Case cases[] = {
        {"push past the cap drops the first", [](SampleRecord& r) { r.membersPush("d"); }, {"b", "c", "d"}, {1, 1}, 1},
        {"unshift past the cap drops the last", [](SampleRecord& r) { r.membersUnshift("d"); }, {"d", "a", "b"}, {1, 1}, 1},
        {"push of a member moves it to the end", [](SampleRecord& r) { r.membersPush("b"); }, {"a", "c", "b"}, {1, 1}, 1},
        {"unshift of a member moves it to the front", [](SampleRecord& r) { r.membersUnshift("c"); }, {"c", "a", "b"}, {1, 1}, 1},
        {"no de-dup list keeps equal values", [](SampleRecord& r) { r.levelsPush(1); r.levelsUnshift(1); },
         {"a", "b", "c"}, {1, 1, 1, 1}, 1},
        {"pop and shift", [](SampleRecord& r) { EXPECT_EQ(r.membersPop(), "c"); EXPECT_EQ(r.membersShift(), "a"); },
         {"b"}, {1, 1}, 1},
        {"remove at an index", [](SampleRecord& r) { r.membersRemove(1); }, {"a", "c"}, {1, 1}, 1},
        {"remove past the end still announces", [](SampleRecord& r) { r.membersRemove(3); }, {"a", "b", "c"}, {1, 1}, 1},
        {"clear", [](SampleRecord& r) { r.membersClear(); }, {}, {1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = read(R"({"id": "s", "members": ["a", "b", "c"], "levels": [1, 1]})");
        // Lets the announcement caused by reading go out first, so that the count below belongs to
        // the change alone.
        advance(41);
        c.change(*record);
        EXPECT_EQ(record->members(), c.members);
        EXPECT_EQ(record->levels(), c.levels);
        EXPECT_EQ(updatesAfterSlice(), c.updates);
    }

    auto empty = read(R"({"id": "e"})");
    // With nothing to take, pop and shift return the element type's empty value, "" for text and 0
    // for numbers.
    EXPECT_EQ(empty->membersPop(), "");
    EXPECT_EQ(empty->levelsShift(), 0);
    EXPECT_EQ(updatesAfterSlice(), 1);  // taking from an empty list still announces
    empty->membersClear();
    EXPECT_EQ(updatesAfterSlice(), 0);  // clearing an empty list does not
}

// A list by position: its elements, "-" for each hole, joined with "|".
template <class Record, class Length, class At>
std::string positionsOf(const Record& record, Length length, At at) {
    std::string shown;
    for (std::size_t i = 0; i < (record.*length)(); ++i) {
        // The element comes as a pointer, null for a hole, which keeps a hole apart from a real
        // element that equals "" or 0.
        const auto* element = (record.*at)(i);
        if (i != 0) shown += "|";
        if (element == nullptr) {
            shown += "-";
        } else if constexpr (std::is_same_v<std::decay_t<decltype(*element)>, std::string>) {
            shown += *element;
        } else {
            shown += std::to_string(*element);
        }
    }
    return shown;
}

TEST_F(AccessorFieldsTest, ListsKeepThePositionsTheyReceiveThroughMutationAndStorage) {
    const auto members = [](const SampleRecord& r) {
        return positionsOf(r, &SampleRecord::membersLength, &SampleRecord::membersAt);
    };
    const auto levels = [](const SampleRecord& r) {
        return positionsOf(r, &SampleRecord::levelsLength, &SampleRecord::levelsAt);
    };
    // The expected text is in the form that positionsOf builds. Elements sit at their received
    // index, so {"2": "a", "4": "b"} has length 5 with holes at 0, 1 and 3. A trailing null also
    // counts as a position, unlike in a slot array.
    struct Case {
        const char* members;
        const char* positions;
    };
    for (const Case& c : {Case{R"({"2": "a", "4": "b"})", "-|-|a|-|b"}, Case{R"(["x", null, "y"])", "x|-|y"},
                          Case{R"({"1": "y", "0": "x"})", "x|y"}, Case{R"(["x", null])", "x|-"},
                          Case{R"([null, null])", "-|-"}, Case{R"({"0": "x", "2": null})", "x|-|-"}}) {
        SCOPED_TRACE(c.members);
        auto record = read((std::string(R"({"id": "s", "members": )") + c.members + "}").c_str());
        EXPECT_EQ(members(*record), c.positions);
        // Stored and read back, the holes stay where they were.
        Json stored;
        record->serialize(stored);
        auto again = std::make_shared<SampleRecord>();
        again->deserialize(stored);
        EXPECT_EQ(members(*again), c.positions) << stored.dump();
    }

    // Indexes 1 and 3 give four positions, with holes at 0 and 2. The steps below work on
    // positions, holes included.
    auto record = read(R"({"id": "s", "levels": {"1": 5, "3": 7}})");
    EXPECT_EQ(levels(*record), "-|5|-|7");
    record->levelsPush(9);
    EXPECT_EQ(levels(*record), "-|5|-|7|9");
    // The front position is a hole, so shift returns 0 and removes the hole; the 5 moves to
    // position 0.
    EXPECT_EQ(record->levelsShift(), 0);
    EXPECT_EQ(levels(*record), "5|-|7|9");
    // Position 1 is now the remaining hole, so removing it closes the gap without losing a value.
    record->levelsRemove(1);
    EXPECT_EQ(levels(*record), "5|7|9");
    EXPECT_EQ(record->levelsPop(), 9);
    EXPECT_EQ(record->levels(), (Ints{5, 7}));
}

TEST_F(AccessorFieldsTest, SetFieldsKeepWhatTheyReceiveAndInsertOnlyAbsentValues) {
    auto record = read(R"({"id": "s", "codes": [3, 3, 5]})");
    // Duplicates that arrive stay; uniqueness is checked on insertion.
    EXPECT_EQ(record->codes(), (Ints{3, 3, 5}));
    advance(41);

    // Inserting a value already there and removing one that is absent change nothing, so no update
    // may follow.
    record->codesInsert(3);
    record->codesRemove(9);
    EXPECT_EQ(updatesAfterSlice(), 0);
    record->codesInsert(7);
    record->codesRemove(5);
    EXPECT_EQ(record->codes(), (Ints{3, 3, 7}));
    EXPECT_EQ(updatesAfterSlice(), 1);

    // Unlike a list, a set field does not accept an index-keyed object and ends up empty.
    record->deserialize(Json::parse(R"({"id": "s", "codes": {"0": 1}})"));
    EXPECT_TRUE(record->codes().empty());
}

TEST_F(AccessorFieldsTest, SlotArraysKeepHolesAndEnumerateTheFilledSlots) {
    struct Case {
        const char* slots;
        std::size_t length;
        Ids filled;
    };
    // The length is the last filled index plus one, so slots 4 and 6 give 7, and a trailing null
    // does not count. An index as large as 100000 is skipped and does not stretch the array.
    const Case cases[] = {
        {R"({"4": "a", "6": "b"})", 7, {"a", "b"}},
        {R"({"6": "b", "4": "a"})", 7, {"a", "b"}},
        {R"(["x", null, "z"])", 3, {"x", "z"}},
        {R"(["x", null])", 1, {"x"}},
        {R"({"0": "x", "100000": "far"})", 1, {"x"}},
        {R"({})", 0, {}},
        {R"(42)", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        auto record = read((std::string(R"({"id": "s", "slots": )") + c.slots + "}").c_str());
        EXPECT_EQ(record->slots().size(), c.length);
        EXPECT_EQ(Ids(record->slots().begin(), record->slots().end()), c.filled);
    }

    auto record = read(R"({"id": "s", "slots": {"4": "a", "6": "b"}})");
    // A hole inside the array and an index past its end both read as null.
    EXPECT_EQ(record->slots().at(5), nullptr);
    EXPECT_EQ(*record->slots().at(6), "b");
    EXPECT_EQ(record->slots().at(60), nullptr);
    EXPECT_TRUE(record->slotsFind("a"));
    EXPECT_FALSE(record->slotsFind("c"));
    // Removing the last filled slot empties it but keeps the length at 7.
    record->slotsRemove(6);
    EXPECT_EQ(record->slots().size(), 7u);
    EXPECT_EQ(Ids(record->slots().begin(), record->slots().end()), Ids{"a"});
    // An index above the limit is ignored, which leaves the array as it was.
    record->slotsSet(MAX_FIELD_INDEX + 1, "refused");
    EXPECT_EQ(record->slots().size(), 7u);
}

TEST_F(AccessorFieldsTest, KeyedMapsAreReplacedWholeAndReadAsTheirValueType) {
    auto record = read(R"({"id": "s", "slaves": {"r1": 1, "r2": "0", "r3": true}})");
    EXPECT_EQ(record->slaves().size(), 3u);
    // Values are converted to the map's integer type when read, so "0" gives 0 and true gives 1.
    // An absent key gives no value, which differs from a stored 0.
    EXPECT_EQ(record->slaves().get("r1"), 1);
    EXPECT_EQ(record->slaves().get("r2"), 0);
    EXPECT_EQ(record->slaves().get("r3"), 1);
    EXPECT_FALSE(record->slaves().get("r9"));
    EXPECT_EQ(record->slaves().value("r9", -1), -1);
    std::vector<std::string> keys;
    for (const auto& entry : record->slaves()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (Ids{"r1", "r2", "r3"}));

    // A received map replaces the old one and is not merged with it, so r1 disappears.
    record->deserialize(Json::parse(R"({"id": "s", "slaves": {"r4": 1}})"));
    EXPECT_FALSE(record->slaves().contains("r1"));
    EXPECT_TRUE(record->slaves().contains("r4"));

    for (const char* notAMap : {"null", "[1, 2]", "\"r1\""}) {
        record->deserialize(Json::parse(std::string(R"({"id": "s", "slaves": )") + notAMap + "}"));
        EXPECT_TRUE(record->slaves().empty()) << notAMap;
        // Even after null or an array arrives, the map still exposes an object, so code that reads
        // json() need not handle another kind.
        EXPECT_TRUE(record->slaves().json().is_object());
    }

    advance(41);
    record->slavesSet("r1", 1);
    EXPECT_EQ(updatesAfterSlice(), 1);
    // Storing an equal value again or removing an absent key is no change and stays unannounced.
    record->slavesSet("r1", 1);
    record->slavesRemove("absent");
    EXPECT_EQ(updatesAfterSlice(), 0);
    record->slavesClear();
    EXPECT_EQ(updatesAfterSlice(), 1);
}

TEST_F(AccessorFieldsTest, ReceivedObjectsAreSharedWithTheDataAndCopiedOnALocalChange) {
    auto record = read(R"({"id": "s", "slaves": {"r1": 1}, "content": {"name": "x"}})");
    // The addresses match because a received object is read directly from the record's data,
    // without a copy.
    EXPECT_EQ(&record->slaves().json(), &record->data()["slaves"]);
    EXPECT_EQ(&record->content(), &record->data()["content"]);

    // The new data has no slaves, so the map must let go of the object it shared with the previous
    // data and read as empty.
    record->deserialize(Json::parse(R"({"id": "s", "content": {"name": "y"}})"));
    EXPECT_TRUE(record->slaves().empty());
    EXPECT_EQ(record->content()["name"], "y");

    record->deserialize(Json::parse(R"({"id": "s", "slaves": {"r1": 1, "r2": 0}})"));
    // The first local change gives the map its own copy. From here on the map holds r2 and r3
    // while data() still shows the received r1 and r2, and clearing the map leaves that data alone
    // too.
    record->slavesSet("r3", 1);
    record->slavesRemove("r1");
    EXPECT_EQ(record->slaves().json(), Json::parse(R"({"r2": 0, "r3": 1})"));
    EXPECT_EQ(record->data()["slaves"], Json::parse(R"({"r1": 1, "r2": 0})"));
    record->slavesClear();
    EXPECT_TRUE(record->slaves().empty());
    EXPECT_EQ(record->data()["slaves"].size(), 2u);
}

TEST_F(AccessorFieldsTest, ObjectFieldsTakeTheReceivedObject) {
    auto record = read(R"({"id": "s", "content": {"deviceName": "lamp"}, "params": {"name": "x"}})");
    EXPECT_EQ(record->content()["deviceName"], "lamp");
    EXPECT_EQ(record->params()["name"], "x");

    // A value that is no object is treated like an absent one, so the two fields fall back to {}
    // and null.
    record->deserialize(Json::parse(R"({"id": "s", "content": "text", "params": "text"})"));
    EXPECT_EQ(record->content(), Json::object());
    EXPECT_TRUE(record->params().is_null());
}

TEST_F(AccessorFieldsTest, SerializeWritesTheBaseKeysThenEveryFieldInOrder) {
    auto record = read(R"({"id": "s", "version": 4, "slots": {"2": "y", "0": "x"}, "members": ["m"]})");
    Json out = Json::object();
    record->serialize(out);
    std::vector<std::string> keys;
    // Keys are collected in stored order, which is what makes the comparison below a check of the
    // writing order.
    for (const auto& [key, value] : out.items()) keys.push_back(key);
    EXPECT_EQ(keys, (Ids{"accessorType", "id", "erased", "version", "codes", "content", "count", "enabled", "levels",
                         "members", "name", "params", "slaves", "slots", "time"}));
    // Slots are written as an object keyed by index, with the hole at 1 left out, while a list
    // without holes is written as an array.
    EXPECT_EQ(out["slots"], Json::parse(R"({"0": "x", "2": "y"})"));
    EXPECT_EQ(out["members"], Json::parse(R"(["m"])"));
    EXPECT_EQ(out["version"], 4);
    EXPECT_EQ(out["accessorType"], 250);
}

TEST_F(AccessorFieldsTest, ChangesWithinOneSliceAreAnnouncedOnce) {
    auto record = read(R"({"id": "s"})");
    record->name("a");
    record->count(1);
    record->membersPush("x");
    // Nothing is published at the moment of a change; the three changes go out as one message when
    // the slice ends.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(updatesAfterSlice(), 1);
    record->name("a");  // unchanged
    EXPECT_EQ(updatesAfterSlice(), 0);
}

TEST_F(AccessorFieldsTest, TheBareBaseHasNoType) {
    // The base class can be constructed, but asking for its type throws, so a concrete record has
    // to override accessorType().
    AccessorObject bare;
    EXPECT_THROW((void)bare.accessorType(), std::logic_error);
}

}  // namespace
}  // namespace hovrel
