/*
 * Drives a group's control screen from the home row through its tabs and pages: switches,
 * curtains, scenes and one page for each usable remote. Records are handed over at login and again
 * as answers to the screen's reads; later updates come in through receive. Most checks look at tab
 * captions, the highlighted tab and the last message sent. Tabs and pages are two separate lists
 * that must stay paired, so tests look at both. Other dialogs are reached through ScreenRoutes,
 * where tests put in functions that record the parameters and play the user's answers.
 */
#include "area_screen_fixture.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/area/menu_strip.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/device/keep_awake.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class GroupDeviceManagerOvanePanelTest : public AreaScreenTest {
protected:
    const std::shared_ptr<GroupDeviceManagerOvanePanelHandler>& screen() const {
        return GroupDeviceManagerOvanePanelHandler::singleton();
    }
    std::shared_ptr<rt::DisplayObjectContainer> listOf(const char* name) const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen()->getInstanceSurface(name));
    }
    std::vector<std::shared_ptr<rt::MovieClip>> tabs() { return itemsOf(listOf("menuList")); }
    std::vector<std::string> tabCaptions() {
        std::vector<std::string> captions;
        for (const auto& tab : tabs()) captions.push_back(captionOf(*tab));
        return captions;
    }
    // The caption of the highlighted tab ("" when none is).
    std::string highlighted() {
        // Captions are joined instead of stopping at the first, so two highlighted tabs would give
        // "SwitchCurtain" and fail the comparison.
        std::string found;
        for (const auto& tab : tabs())
            if (StateButtonHelper::getState(tab) == 1) found += captionOf(*tab);
        return found;
    }
    // The order is the number a page is sorted by, not its position, so gaps between the values
    // are expected.
    std::vector<int> pageOrders() {
        std::vector<int> orders;
        for (const auto& page : itemsOf(listOf("contentList"))) orders.push_back(*page->propertyAs<std::int32_t>("order"));
        return orders;
    }
    // Pages are fetched by position, which is settled only after the scroll panel's delayed sort,
    // hence the wait before the lookup. A position without a page gives an empty vector.
    std::vector<std::shared_ptr<rt::MovieClip>> page(int index) {
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
        auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(listOf("contentList"), index));
        return page ? itemsOf(page) : std::vector<std::shared_ptr<rt::MovieClip>>{};
    }
    // Logs in as a type-1 account whose gateway has the group "living" and
    // opens its control screen from the home row.
    void openLiving(Json group, Json records) {
        // The group joins the other records because the same array serves twice, for the login and
        // for the reads the screen makes once the home row's button is tapped.
        records.push_back(std::move(group));
        logInAs("ovane", 1, {"living"}, records);
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                GroupManagerOvanePanelHandler::singleton()->getInstanceSurface("groupList")),
            0));
        tapOn(*row->getChildByName("btnSetting"));
        serveReads(records);
        finishFadeIn();
    }
    // The fields replace those of a bare group record, not those of the group sent before. An
    // update must therefore repeat whatever it wants to keep, as the one without the "tv" remote
    // does with its slaves.
    static Json living(Json fields) {
        Json group = groupRecord("living", Json::object());
        group.update(fields);
        return group;
    }
};

TEST_F(GroupDeviceManagerOvanePanelTest, TabsAndPagesPairUpInTheirOrdersAndTheFirstIsHighlighted) {
    openLiving(living({{"slaves", {{"n1_0", 1}, {"n2_0", 0}}},
                       {"curtains", {"c1_0", "n1_0"}},
                       {"scenes", {"evening"}},
                       {"remoters", {"tv", "broken", "air"}}}),
               {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1), nodeRecord("n2", 1, true),
                deviceRecord("n2_0", "n2", "Kettle", 0), nodeRecord("c1", 2, true), deviceRecord("c1_0", "c1", "Blind", 0),
                sceneRecord("evening", "Evening"), remoterRecord("tv", "TV", 0), remoterRecord("broken", "Broken", 7),
                remoterRecord("air", "Air conditioner", 2)});
    ASSERT_TRUE(screen()->isActived());
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Switch", "Curtain", "Scene", "TV", "Air conditioner", "New remoter..."}));
    // Switch, curtain and scene pages take 0 to 2, and a remote takes 3 plus its place in the
    // group's list: "tv" 3, "air" 5. The 4 is missing because "broken" has a type without a page,
    // and 999999 keeps the entry for a new remote last.
    EXPECT_EQ(pageOrders(), (std::vector<int>{0, 1, 2, 3, 5, 999999}));
    EXPECT_EQ(highlighted(), "Switch");
    // The count covers the group's whole list, including the remote that gets no tab.
    EXPECT_EQ(screen()->remoterCount(), 3u);
    EXPECT_TRUE(rt::keepAwake());

    const auto switches = page(0);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(StateButtonHelper::getState(switches[0]), 1);
    EXPECT_EQ(StateButtonHelper::getState(switches[1]), 2);  // its node is offline
    tapOn(*tabs()[1]);
    // The tap starts a scroll to the page, and the highlight is read after the time that effect
    // takes.
    advance(ScrollPanelHelper::SCROLL_EFFECT_MS);
    EXPECT_EQ(highlighted(), "Curtain");
    const auto curtains = page(1);  // the relay of a switch node is no curtain
    ASSERT_EQ(curtains.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(curtains[0]->getChildByName("tfName"))->text(), "Blind");
    // Each button sends a fixed value, whatever the curtain's own value is.
    const std::vector<std::pair<const char*, int>> buttons = {{"btnOpen", 1}, {"btnPause", 7}, {"btnClose", 0}};
    for (const auto& [button, value] : buttons) {
        SCOPED_TRACE(button);
        EXPECT_EQ(StateButtonHelper::getState(child(*curtains[0], button)), 1);  // offline, and still sends
        tapOn(*child(*curtains[0], button));
        EXPECT_EQ(lastSent().message["opcode"], "op_device");
        EXPECT_EQ(lastSent().message["deviceId"], "c1_0");
        EXPECT_EQ(lastSent().message["value"], value);
    }

    // Cleared first, so that the check below shows the tap on the tab setting it.
    screen()->stopAutoChannel = false;
    tapOn(*tabs()[2]);
    EXPECT_EQ(highlighted(), "Scene");
    EXPECT_TRUE(screen()->stopAutoChannel);
    EXPECT_EQ(ScrollPanelHelper::getCurPage(listOf("contentList")), 2);
}

TEST_F(GroupDeviceManagerOvanePanelTest, AGroupWithoutSwitchesOpensOnItsScenesInTheirListsOrder) {
    Json scenes = Json::array();
    Json records = Json::array();
    // Twelve scenes, because sorting by id as text would put scene_10 straight after scene_1. The
    // checks at positions 9 to 11 hold only if the group's own order is kept.
    for (int i = 1; i <= 12; ++i) {
        const std::string id = "scene_" + std::to_string(i);
        scenes.push_back(id);
        records.push_back(sceneRecord(id, "Scene " + std::to_string(i)));
    }
    scenes.push_back("gone");
    // An erased scene is still named in the group's list but must not get an item.
    records.push_back(sceneRecord("gone", "Gone", {{"erased", true}}));
    records.push_back(remoterRecord("tv", "TV", 0));
    openLiving(living({{"scenes", scenes}, {"remoters", {"tv"}}}), records);
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Scene", "TV", "New remoter..."}));
    EXPECT_EQ(highlighted(), "Scene");
    EXPECT_EQ(ScrollPanelHelper::getCurPage(listOf("contentList")), 0);
    std::vector<std::string> shown;
    for (const auto& item : page(0)) shown.push_back(captionOf(*item));
    // The twelve scenes left, plus the entry for adding one.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[9], "Scene 10");
    EXPECT_EQ(shown[10], "Scene 11");
    EXPECT_EQ(shown[11], "Scene 12");
    EXPECT_EQ(shown[12], "New Scene...");

    tapOn(*page(0)[0]);
    EXPECT_EQ(lastSent().message["opcode"], "op_mobile_scene");
    std::vector<double> states;
    ScreenRoutes::current().logMobileScene = [&](const PanelParam& param) { states.push_back(*param.number("state")); };
    doubleTapOn(*page(0)[0]);
    // One value shows that the double tap opened the log once, with the state 0.
    EXPECT_EQ(states, (std::vector<double>{0}));
}

TEST_F(GroupDeviceManagerOvanePanelTest, ARemoteTabIsRenamedInPlaceAndItsDeletionRebuildsTheScreen) {
    openLiving(living({{"slaves", {{"n1_0", 1}}}, {"remoters", {"tv", "air"}}}),
               {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1), remoterRecord("tv", "TV", 0),
                remoterRecord("air", "Air", 2)});
    // Position 2 follows Switch and Scene: the scene tab is there even without scenes, since its
    // page offers to add one. The pointer is kept to tell a renamed tab from a newly built one.
    auto tv = tabs()[2];
    doubleTapOn(*tv);
    ASSERT_TRUE(RenamePanelHandler::singleton()->isActived());
    receive(remoterRecord("tv", "Telly", 0, {{"version", 2}}));
    advance(50);
    EXPECT_EQ(captionOf(*tv), "Telly");
    EXPECT_EQ(tabs()[2], tv);  // the same tab: no rebuild

    // The rename dialog opened by the double tap has to be gone before the tab beneath it is used
    // again.
    RenamePanelHandler::singleton()->close();
    finishFadeOut();
    tapOn(*tv);
    EXPECT_EQ(highlighted(), "Telly");
    pressOn(*tv);
    EXPECT_EQ(topDialogText(), "Really to delete the remoter \"Telly\"?");
    tapOk();
    EXPECT_EQ(lastSent().message["opcode"], "remoter_delete");
    EXPECT_EQ(lastSent().message["groupId"], "living");

    // Confirming just sent the request; the tab goes when the group's record arrives without the
    // remote. The list drops from two remotes to one, so the screen is rebuilt and starts again on
    // its first tab and page.
    receive(living({{"version", 2}, {"slaves", {{"n1_0", 1}}}, {"remoters", {"air"}}}));
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Switch", "Scene", "Air", "New remoter..."}));
    EXPECT_EQ(highlighted(), "Switch");
    EXPECT_EQ(ScrollPanelHelper::getCurPage(listOf("contentList")), 0);

    const auto before = tabs();
    // A rebuild would drop the Switch tab, as this record has no slaves. The same clips remain
    // because the number of remotes is still one.
    receive(living({{"version", 3}, {"slaves", Json::object()}, {"remoters", {"air"}}}));  // same number of remotes
    EXPECT_EQ(tabs(), before);
}

TEST_F(GroupDeviceManagerOvanePanelTest, AStartWithoutAGroupKeepsTheLastAndLeavingLetsTheDeviceSleep) {
    openLiving(living({{"slaves", {{"n1_0", 1}}}}), {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1)});
    // No groupId is passed, so the screen stays with "living". The empty slaves given here do not
    // replace the group's own, and the Switch tab remains.
    screen()->start({{"slaves", Json::object()}});
    finishFadeIn();
    EXPECT_EQ(screen()->groupId(), "living");
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Switch", "Scene", "New remoter..."}));

    screen()->start({{"groupId", std::string("later")}});  // waits for the server
    screen()->start({{"groupId", std::string("living")}});
    // This answer describes the group with a remote and without switches. Had the screen been
    // rebuilt from it, the tabs would be Scene, TV and the entry for a new remote.
    serveReads({living({{"remoters", {"tv"}}}), remoterRecord("tv", "TV", 0)});
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Switch", "Scene", "New remoter..."}));

    // Set to false so that the check at the end proves leaving the screen turns it on, just as
    // keepAwake must be off by then.
    screen()->stopAutoChannel = false;
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
    EXPECT_FALSE(rt::keepAwake());
    EXPECT_TRUE(screen()->stopAutoChannel);
}

TEST_F(GroupDeviceManagerOvanePanelTest, AddingASceneSendsItsStepsAndShowsItOnTheRebuiltScenePage) {
    std::function<void(const std::string&)> cbNext;
    std::function<void(const Json&)> cbSuccess;
    bool isScene = false;
    int closed = 0;
    auto& routes = ScreenRoutes::current();
    // The name and device steps are replaced by functions that keep the callbacks they are given,
    // so the test can answer in place of the user.
    routes.mobileGroupCreateStepName = [&](const PanelParam& param) { cbNext = param.callback<void(const std::string&)>("cbNext"); };
    routes.mobileGroupCreateStepDevice = [&](const PanelParam& param) {
        cbSuccess = param.callback<void(const Json&)>("cbSuccess");
        isScene = *param.get<bool>("isScene");
        // A new scene has no steps yet, so the device step must be opened without any.
        EXPECT_FALSE(param.has("slaves"));
    };
    routes.closeMobileGroupCreateStepName = [&](const PanelParam&) { ++closed; };
    openLiving(living({{"scenes", Json::array()}}), Json::array());
    auto scenes = page(0);
    ASSERT_EQ(scenes.size(), 1u);
    tapOn(*scenes[0]);
    ASSERT_TRUE(cbNext);
    // Plays the user confirming the name; the screen must answer by opening the device step, which
    // fills cbSuccess.
    cbNext("Movie");
    ASSERT_TRUE(cbSuccess);
    EXPECT_TRUE(isScene);
    // Device and remote steps are mixed on purpose. The request must split them into "slaves" and
    // "remoters", keep the order within each and drop nodeType, so the two devices end up side by
    // side although a remote key stood between them.
    cbSuccess(Json::array({{{"nodeType", 0}, {"deviceId", "n1_0"}, {"value", 1}},
                           {{"nodeType", 3}, {"remoterId", "tv"}, {"key", "btnPowerOff"}},
                           {{"nodeType", 2}, {"deviceId", "c1_0"}, {"value", 0}}}));
    const Json request = lastSent().message;
    EXPECT_EQ(request["opcode"], "mobile_scene_configure");
    EXPECT_EQ(request["groupId"], "living");
    EXPECT_EQ(request["name"], "Movie");
    EXPECT_EQ(request["slaves"], Json::parse(R"([{"deviceId":"n1_0","value":1},{"deviceId":"c1_0","value":0}])"));
    EXPECT_EQ(request["remoters"], Json::parse(R"([{"remoterId":"tv","key":"btnPowerOff"}])"));

    // The answer is matched to the request by its seq. It carries the new scene and the group that
    // now lists it, after which the name step has to be closed exactly once.
    answerResult(request["seq"].get<int>(), 0,
                 {{"objects", {sceneRecord("movie", "Movie"), living({{"version", 2}, {"scenes", {"movie"}}})}}});
    advance(0);
    EXPECT_EQ(closed, 1);
    // Serves the reads of the rebuild. The new scene then comes before the entry for adding
    // another, which stays last.
    serveReads({sceneRecord("movie", "Movie"), living({{"version", 2}, {"scenes", {"movie"}}})});
    std::vector<std::string> shown;
    for (const auto& item : page(0)) shown.push_back(captionOf(*item));
    EXPECT_EQ(shown, (std::vector<std::string>{"Movie", "New Scene..."}));
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Scene", "New remoter..."}));
}

}  // namespace
}  // namespace hovrel::testing
