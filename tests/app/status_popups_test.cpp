/*
 * Checks the status popups of relays, curtains, groups and scenes, which show who last switched
 * something, when, and for how long it has been on. Tests log in with prepared records whose
 * action times are counted back from a fixed server time, open a popup and compare its title and
 * text. The calculation of elapsed time and the choice of the member that stands for a group are
 * also tested directly. Further tests cover late answers, closing, and opening by a double tap on
 * the home screen.
 */
#include "screen_fixture.h"

#include "app/managers/utility.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/logs/log_curtain_panel_handler.h"
#include "app/screens/logs/log_mobile_group_panel_handler.h"
#include "app/screens/logs/log_mobile_scene_panel_handler.h"
#include "app/screens/logs/log_relay_panel_handler.h"
#include "app/screens/logs/logs_routes.h"
#include "app/screens/logs/status_texts.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/key_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hovrel::testing {
namespace {

// The server time of the test login: 2025-12-17 19:33:20 UTC, 2025-12-18
// 03:33:20 on a gateway in zone 8.
constexpr std::int64_t NOW = 1766000000;

class StatusPopupsTest : public ScreenTest {
protected:
    StatusPopupsTest() {
        // Times show the gateway's clock whatever the phone's zone.
        Utility::setDeviceTimeZone(Utility::fixedTimeZone(-3));
    }

    static Json relay(const std::string& id, int value, std::int64_t actionTime, int source = 2,
                      const char* name = "Ceiling light") {
        return {{"accessorType", 1}, {"id", id}, {"version", 1}, {"name", name}, {"value", value},
                {"actionSource", source}, {"actionTime", actionTime}};
    }
    void open(LogPanelHandler& popup, const PanelParam& param) {
        popup.start(param);
        finishFadeIn();
    }
};

TEST_F(StatusPopupsTest, EachPopupShowsItsRecordsSourceAndTimes) {
    const Json scene = {{"accessorType", 199}, {"id", "scene_evening"}, {"version", 1}, {"name", "Evening"},
                        {"actionSource", 3}, {"actionTime", NOW - 60}};
    // The first relay acted 3720 s before now, which gives 03:33:20 less 1 h 2 min, or 02:31:20.
    // The others cover the odd inputs: the name "device_unknown" shows as "unnamed", an unlisted
    // source 7 shows as "source_7", and an action time of 0 shows the epoch in zone 8 with no
    // elapsed time.
    logInAs("owner", 0, Json::array(),
            {relay("relay_1", 1, NOW - 3720), relay("curtain_1", 0, NOW - 600, 1, "device_unknown"),
             relay("relay_odd", 0, 0, 7), scene});
    struct Case {
        LogPanelHandler* popup;
        PanelParam param;
        const char* title;
        const char* content;
    };
    // The scene appears with state 1 and state 0 and the same expected text, because the state
    // must not affect a scene's popup.
    const std::vector<Case> cases = {
        {LogRelayPanelHandler::singleton().get(), {{"relayId", "relay_1"}}, "Ceiling light Status",
         "Operator Source: Local\nCurrent Status:on\nStart Time:2025-12-18 02:31:20\nLast Time:1h(s)2m(s)"},
        {LogCurtainPanelHandler::singleton().get(), {{"relayId", "curtain_1"}}, "unnamed Status",
         "Source:Network\nOperation Time:2025-12-18 03:23:20"},
        {LogMobileScenePanelHandler::singleton().get(), {{"groupId", "scene_evening"}, {"state", 1}},
         "Evening Status", "Source:Schedule\nOperation Time:2025-12-18 03:32:20"},
        {LogMobileScenePanelHandler::singleton().get(), {{"groupId", "scene_evening"}, {"state", 0}},
         "Evening Status", "Source:Schedule\nOperation Time:2025-12-18 03:32:20"},
        {LogRelayPanelHandler::singleton().get(), {{"relayId", "relay_odd"}}, "Ceiling light Status",
         "Operator Source: source_7\nCurrent Status:off\nStart Time:1970-01-01 08:00:00\nLast Time:0m(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        open(*c.popup, c.param);
        EXPECT_EQ(c.popup->titleText(), c.title);
        EXPECT_EQ(c.popup->contentText(), c.content);
    }
}

TEST_F(StatusPopupsTest, ElapsedTimeIsInWholeMinutesAndHoursAndNeverNegative) {
    // Seconds are cut off, not rounded: 3599 s gives 59 minutes. From one hour on, the minutes
    // stay even when they are 0. For INT64_MIN the difference to now doesn't fit in 64 bits, and
    // the expected hours and minutes are those of INT64_MAX seconds, the value it is capped at.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0m(s)"},                       // no action recorded
        {NOW - 59 * 60 - 59, "59m(s)"},
        {NOW - 3600, "1h(s)0m(s)"},
        {NOW - 2 * 3600 - 2 * 60, "2h(s)2m(s)"},
        {NOW + 600, "0m(s)"},               // an action after the server's now: clock skew
        {INT64_MIN, "2562047788015215h(s)30m(s)"},  // far off, without overflow
    };
    for (const auto& [actionTime, expected] : cases)
        EXPECT_EQ(StatusTexts::elapsed(actionTime, NOW), expected) << "action time " << actionTime;
}

TEST_F(StatusPopupsTest, TheRepresentativeMemberIsTheLastSwitchedWhenNoneIsOnElseTheLongestOn) {
    using StatusTexts::Candidate;
    struct Case {
        const char* name;
        int state;
        std::vector<Candidate> members;
        std::optional<std::size_t> shown;
    };
    // Each member is a value and an action time. In the first case 300 replaces 100, but the
    // second 300 is not later and doesn't take over, leaving index 1. In the third, the member
    // with time 10 is the oldest but is off, so the one at 400 stays. In the fourth, the state
    // says some are on while no member is, and nothing is chosen.
    const std::vector<Case> cases = {
        {"none on: the latest, the first of equal times", 0, {{0, 100}, {0, 300}, {0, 300}}, 1},
        {"all on: the longest on", 2, {{1, 500}, {1, 200}}, 1},
        {"some on: a member that is off never stands for the group", 1, {{0, 50}, {1, 400}, {0, 10}}, 1},
        {"some on but none on any longer", 1, {{0, 50}, {0, 60}}, std::nullopt},
        {"no members", 0, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Candidate> kept;
        std::optional<std::size_t> shown;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            // Members are offered one at a time against the one kept so far, so ties depend on
            // their order in the list.
            if (!StatusTexts::takesOver(c.state, kept, c.members[i])) continue;
            kept = c.members[i];
            shown = i;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(StatusPopupsTest, TheGroupPopupShowsItsNameOverTheChosenMember) {
    logInAs("owner", 0, {"living", "bare"},
            {relay("relay_old", 1, NOW - 7200, 2, "Old lamp"), relay("relay_new", 1, NOW - 60, 1, "New lamp"),
             groupRecord("living", {{"relay_old", 1}, {"relay_new", 1}}, {{"name", "Living room"}}),
             groupRecord("bare", Json::object(), {{"name", "Bare"}})});
    const auto& popup = LogMobileGroupPanelHandler::singleton();
    // State 2 means that all are on, so the lamp switched on first stands for the group: 7200 s
    // before now gives 01:33:20 and 2 hours.
    open(*popup, {{"groupId", "living"}, {"state", 2}});
    EXPECT_EQ(popup->titleText(), "Living room Status");
    EXPECT_EQ(popup->contentText(),
              "Operator Source: Local\nCurrent Status:on\nStart Time:2025-12-18 01:33:20\nLast Time:2h(s)0m(s)");

    // Both lamps are still on in their records; the state passed in picks the rule. With 0 the
    // latest action wins, which is the new lamp with source 1, shown as Network.
    open(*popup, {{"groupId", "living"}, {"state", 0}});
    EXPECT_NE(popup->contentText().find("Network"), std::string::npos) << "none on: the last switched, " << popup->contentText();

    // A group without members still gets its title, and the text of the previous opening must be
    // gone.
    open(*popup, {{"groupId", "bare"}, {"state", 0}});
    EXPECT_EQ(popup->titleText(), "Bare Status");
    EXPECT_EQ(popup->contentText(), "");
}

TEST_F(StatusPopupsTest, AnAnswerForAnEarlierOpeningNeverWritesIntoALaterOne) {
    logInAs("owner", 0, Json::array(), {relay("relay_b", 0, NOW - 120, 2, "Relay B")});
    const auto& popup = LogRelayPanelHandler::singleton();
    open(*popup, {{"relayId", "relay_a"}});  // not cached: read from the server
    EXPECT_EQ(popup->titleText(), "");
    open(*popup, {{"relayId", "relay_b"}});
    EXPECT_EQ(popup->titleText(), "Relay B Status");
    // The read for relay_a has been waiting since the first opening and is answered only now,
    // while the popup shows relay_b.
    serveReads(Json::array({relay("relay_a", 1, NOW - 60, 2, "Relay A")}));
    EXPECT_EQ(popup->titleText(), "Relay B Status");

    open(*popup, {{"relayId", "relay_c"}});
    popup->close();
    finishFadeOut();
    serveReads(Json::array({relay("relay_c", 1, NOW - 60, 2, "Relay C")}));
    EXPECT_EQ(popup->titleText(), "") << "nothing writes into a closed popup";
}

TEST_F(StatusPopupsTest, OkAndTheBackKeyCloseThePopup) {
    logInAs("owner", 0, Json::array(), {relay("relay_1", 1, NOW - 60)});
    const auto& popup = LogRelayPanelHandler::singleton();
    open(*popup, {{"relayId", "relay_1"}});
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(popup->getInstanceSurface("btnConfirm"))), "OK");
    pointer.tap(*popup->getInstanceSurface("btnConfirm"));
    advance(250);
    finishFadeOut();
    EXPECT_FALSE(popup->isActived());

    // The same popup is opened again after closing, so the second way out is tried on a reused
    // panel.
    open(*popup, {{"relayId", "relay_1"}});
    EXPECT_TRUE(pressBackKey()) << "consumed";
    finishFadeOut();
    EXPECT_FALSE(popup->isActived());
}

TEST_F(StatusPopupsTest, ADoubleTapOnAHomeRowOpensTheGroupsPopupThroughItsRoute) {
    // The routes must be filled before the double tap, since a route nobody has taken opens
    // nothing.
    installLogsRoutes();
    logInAs("owner", 0, {"living"},
            {relay("relay_1", 1, NOW - 60), groupRecord("living", {{"relay_1", 1}}, {{"name", "Living room"}})});
    // Waits just past the list's sorting delay, so that the row is in its place before it is
    // fetched and tapped.
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList"));
    auto row = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, 0));
    ASSERT_TRUE(row);
    auto setting = row->getChildByName("btnSetting");
    pointer.tap(*setting);
    // The gap of 50 ms is shorter than the 250 ms allowed for a single tap to reach its listeners,
    // so the two taps count as one double tap.
    advance(50);
    pointer.tap(*setting);
    finishFadeIn();
    const auto& popup = LogMobileGroupPanelHandler::singleton();
    EXPECT_TRUE(popup->isActived());
    EXPECT_EQ(popup->titleText(), "Living room Status");
    // The other three popups are not opened here; it is only checked that their routes have been
    // taken.
    for (auto route : {&ScreenRoutes::logRelay, &ScreenRoutes::logCurtain, &ScreenRoutes::logMobileScene})
        EXPECT_TRUE(ScreenRoutes::current().*route);
}

}  // namespace
}  // namespace hovrel::testing
