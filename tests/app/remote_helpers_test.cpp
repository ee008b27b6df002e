/*
 * Checks the small functions behind the remote pads without opening a pad: picking a free code
 * slot, reading the gateway's IR events, turning typed digits into a channel number and turning a
 * channel into the codes a favourite stores. The first three are driven with plain values and
 * tables of cases. The favourite tests also need a Remoter received as a record and the favourites
 * entry of the built-in configuration, which their fixture loads in its constructor.
 */
#include "app/objects/remoter.h"
#include "app/screens/remote/digit_field.h"
#include "app/screens/remote/favorite_codes.h"
#include "app/screens/remote/free_code_slot.h"
#include "app/screens/remote/ir_events.h"
#include "app/screens/remote/learned_code.h"
#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "support/record_fixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace hovrel::testing {
namespace {

using Json = rt::Json;

TEST(FreeCodeSlotTest, TheLowestUnusedSlotBelowTheCount) {
    struct Case {
        std::vector<std::int32_t> used;
        std::optional<int> free;
    };
    // Holds the slots 47 down to 0, so the full controller also shows that the used slots need not
    // be sorted.
    std::vector<std::int32_t> all(48);
    for (int i = 0; i < 48; ++i) all[i] = 47 - i;
    // Values outside 0 to 47 do not count as used: in {48, 0, -1} just slot 0 is taken, which
    // leaves 1 as the lowest free one.
    const std::vector<Case> cases = {
        {{}, 0}, {{0, 1, 2, 3, 4, 5, 7}, 6}, {{1, 2}, 0}, {{48, 0, -1}, 1}, {all, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(freeCodeSlot(c.used, 48), c.free) << ::testing::PrintToString(c.used);
}

TEST(IrEventsTest, EventsOfTheWrongTypeOrWithFieldsOfTheWrongKindAreNotRead) {
    EXPECT_EQ(irPressController({{"type", "ir_press"}, {"irId", "ir_1"}}), "ir_1");
    for (const Json& event : {Json{{"type", "ir_learn"}, {"irId", "ir_1"}}, Json{{"type", "ir_press"}, {"irId", 5}},
                              Json{{"type", "ir_press"}}, Json::array({"ir_press"})})
        EXPECT_FALSE(irPressController(event)) << event.dump();

    struct Case {
        Json event;
        std::optional<bool> succeeded;  // nothing: not read
    };
    // Lacks "successed", so the base event is itself a case that must not be read; with() adds the
    // field to a copy and leaves the base as it is.
    const Json base = {{"type", "ir_learn"}, {"irId", "ir_1"}, {"irIdx", 6}};
    auto with = [&base](const char* key, Json value) {
        Json event = base;
        event[key] = std::move(value);
        return event;
    };
    // The sign of "successed" decides the outcome, and 0 counts as success. The case -0.5 must
    // fail, which it would not if the number were first cut to an integer, as that gives 0. A slot
    // of 6.5 makes the event unreadable instead of being rounded.
    const std::vector<Case> cases = {
        {with("successed", 1), true},
        {with("successed", 0), true},
        {with("successed", -1), false},
        {with("successed", -0.5), false},
        {with("successed", "1"), std::nullopt},
        {base, std::nullopt},
        {[&] { Json e = with("successed", 1); e["irIdx"] = "6"; return e; }(), std::nullopt},
        {[&] { Json e = with("successed", 1); e["irIdx"] = 6.5; return e; }(), std::nullopt},
        {[&] { Json e = with("successed", 1); e["irId"] = nullptr; return e; }(), std::nullopt},
        {[&] { Json e = with("successed", 1); e["type"] = "ir_press"; return e; }(), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto outcome = irLearnOutcome(c.event);
        ASSERT_EQ(outcome.has_value(), c.succeeded.has_value()) << c.event.dump();
        // Both sides are empty here, so there is no outcome for the checks below to look into.
        if (!outcome) continue;
        EXPECT_EQ(outcome->succeeded, *c.succeeded) << c.event.dump();
        EXPECT_EQ(outcome->irId, "ir_1");
        EXPECT_EQ(outcome->irIdx, 6);
    }
}

TEST(DigitFieldTest, DigitsReadAsOneWholeNumber) {
    for (const auto& [digits, value] : std::vector<std::pair<std::string, int>>{{"", 0}, {"0", 0}, {"007", 7}, {"123", 123}, {"99", 99}})
        EXPECT_EQ(digitFieldValue(digits), value) << digits;
}

class FavoriteCodesTest : public RecordTest {
protected:
    FavoriteCodesTest() { ConfigureManager::singleton().setDataProvider(builtInConfiguration()); }
    std::shared_ptr<Remoter> remoter(Json irs, Json codes) {
        // The version grows with each call because the records share the id "tv"; a later record
        // in the same test thus counts as newer than the one before it.
        const Json record = {{"accessorType", 213}, {"id", "tv"}, {"version", ++_version}, {"remoterType", 0},
                             {"assciateIrs", std::move(irs)}, {"assciateCodes", std::move(codes)}};
        return receive<Remoter>(record.dump());
    }
    static const Json& entry() {
        return *ConfigureManager::singleton().getObject({"remoters", 0, "instances", "favorites"});
    }
    int _version = 0;
};

TEST_F(FavoriteCodesTest, AChannelStoresItsDigitKeysThenTheConfirmKeyOnOneController) {
    const auto tv = remoter({{"btnNum0", "a"}, {"btnNum1", "a"}, {"btnNum2", "a"}, {"btnNum3", "a"}, {"btnNum7", "a"},
                             {"btnNum8", "b"}, {"btnConfirm", "a"}},
                            {{"btnNum0", 10}, {"btnNum1", 11}, {"btnNum2", 12}, {"btnNum3", 13}, {"btnNum7", 17},
                             {"btnNum8", 18}, {"btnConfirm", 30}});
    using Result = std::variant<FavoriteCodes, FavoriteRefusal>;
    // The digits are looked up from left to right and the slot of btnConfirm comes last: 123 gives
    // 11, 12, 13, then 30. Channel 0 still has one digit, and 11 stores slot 11 twice. For 14 the
    // refusal names the digit without a code, 4, not the whole channel. In 18 the keys 1 and 8 are
    // on different controllers.
    const std::vector<std::pair<int, Result>> cases = {
        {123, FavoriteCodes{"a", {11, 12, 13, 30}}},
        {0, FavoriteCodes{"a", {10, 30}}},
        {7, FavoriteCodes{"a", {17, 30}}},
        {11, FavoriteCodes{"a", {11, 11, 30}}},
        {14, FavoriteRefusal{"confirm_remoter_favorite_no_channel", {{"channel", 4}}}},
        {18, FavoriteRefusal{"confirm_remoter_favorite_ir_not_same", nullptr}},
        {8, FavoriteRefusal{"confirm_remoter_favorite_ir_not_same", nullptr}},  // the confirm key is on "a"
    };
    for (const auto& [channel, expected] : cases) EXPECT_TRUE(favoriteCodes(channel, entry(), *tv) == expected) << channel;

    // The digit itself is usable here, so the missing confirm key gets a refusal of its own.
    const auto noConfirm = remoter({{"btnNum5", "a"}}, {{"btnNum5", 15}});
    EXPECT_TRUE(favoriteCodes(5, entry(), *noConfirm) == Result(FavoriteRefusal{"confirm_remoter_favorite_no_confirm", nullptr}));
    // Slot 48 lies just past the last one, 47, so key 5 is treated like a key that was not
    // learned.
    const auto badSlot = remoter({{"btnNum5", "a"}, {"btnConfirm", "a"}}, {{"btnNum5", 48}, {"btnConfirm", 1}});
    EXPECT_TRUE(favoriteCodes(5, entry(), *badSlot) ==
                Result(FavoriteRefusal{"confirm_remoter_favorite_no_channel", {{"channel", 5}}}));
}

}  // namespace
}  // namespace hovrel::testing
