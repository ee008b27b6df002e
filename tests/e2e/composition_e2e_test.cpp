// The composition against the development server: New Area from the home
// screen and New Scene from an area's control screen, each with the name step
// and the device selection.

#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "runtime/display/movie_clip.h"
#include "screen_road_test.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

// Drives the two ways into the same composition, a name panel followed by a device selection
// panel, and checks the result twice: in the list on the screen and in the request that the server
// recorded. Both panels are singletons, so the helpers look their state up anew at each call
// instead of holding rows. The order is fixed: nameIt ends with the selection active, choose works
// on that selection, and the tap on btnConfirm sends what was chosen.
class CompositionRoadTest : public ScreenRoadTest {
protected:
    static const std::shared_ptr<MobileGroupCreateStepNamePanelHandler>& nameStep() {
        return MobileGroupCreateStepNamePanelHandler::singleton();
    }
    static const std::shared_ptr<MobileGroupDeviceSettingPanelHandler>& selection() {
        return MobileGroupDeviceSettingPanelHandler::singleton();
    }
    static std::shared_ptr<rt::MovieClip> relayRow(const std::string& name) {
        return itemShowing(listOf(*selection(), MobileGroupDeviceSettingPanelHandler::DEVICE_LIST), "tfDeviceName", name);
    }
    // Names the new group or scene in the name step and goes on to the selection.
    void nameIt(const std::string& name) {
        ASSERT_TRUE(runUntil([] { return nameStep()->isActived() && atRest(); }));
        typeInto(*nameStep(), "tfName", name);
        // ASSERT_TRUE leaves the function with a plain return, so a helper that uses it has to
        // return void.
        ASSERT_TRUE(tapUntil(*nameStep()->getInstanceSurface("btnNext"), [] { return selection()->isActived(); }));
    }
    void choose(const std::string& relay, const char* button) {
        // The row lookup is part of the condition: null means the row has not come yet, and the
        // wait goes on.
        ASSERT_TRUE(runUntil([&] { return relayRow(relay) != nullptr && atRest(); })) << relay;
        auto choice = relayRow(relay)->getChildByName(button);
        ASSERT_TRUE(tapUntil(*choice, [&] { return selection()->settings().size() > 0; }));
    }
    static std::vector<std::string> homeRowNames() {
        std::vector<std::string> names;
        // A row counts only if it has a btnSetting clip, so entries that are no existing area stay
        // out of the names.
        for (const auto& row : listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList")))
            if (auto setting = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnSetting")))
                names.push_back(textOf(*setting, "tfName"));
        return names;
    }
};

TEST_F(CompositionRoadTest, NewAreaCreatesAGroupThatAppearsOnTheHomeScreen) {
    logInAs("owner", "owner123");
    // The last entry of the home list is the one that leads to the name step.
    tap(*listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList")).back());
    nameIt("Study");
    choose("Kettle", "btnOpen");
    choose("Bedroom curtain", "btnOpen");
    tap(*selection()->getInstanceSurface("btnConfirm"));
    // The last name is read only after the third named row is there; before that, back() would
    // still give another area.
    ASSERT_TRUE(runUntil([] { return homeRowNames().size() == 3; })) << "the new group got no row";
    EXPECT_EQ(homeRowNames().back(), "Study");
    const auto requests = requestsWith("mobile_group_configure");
    ASSERT_EQ(requests.size(), 1u);
    // Relays go out as a map from device id to value, where btnOpen gave 1, and curtains as a
    // plain list of ids. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(requests[0]["slaves"], (Json{{"00:12:4B:00:1A:00:00:02_4", 1}}));
    EXPECT_EQ(requests[0]["curtains"], (Json{"00:12:4B:00:1A:00:00:03_4"}));
    EXPECT_TRUE(runUntil([] { return !nameStep()->isActived() && !selection()->isActived(); }));
}

TEST_F(CompositionRoadTest, NewSceneOnAnAreasControlScreenCreatesASceneThatAppearsOnItsScenePage) {
    logInAs("ovane", "ovane123");
    const auto& area = GroupDeviceManagerOvanePanelHandler::singleton();
    ASSERT_TRUE(tapUntil(*listItems(listOf(*GroupManagerOvanePanelHandler::singleton(), "groupList")).front()->getChildByName("btnSetting"),
                         [&] { return area->isActived() && listItems(listOf(*area, "menuList")).size() > 2; }));
    std::shared_ptr<rt::MovieClip> sceneTab;
    // The condition also stores the tab it finds, so sceneTab is set when the wait ends. The
    // stage() test holds back the tap until the clip is on display.
    ASSERT_TRUE(runUntil([&] { return (sceneTab = itemShowing(listOf(*area, "menuList"), "tfCaption", "Scene")) && sceneTab->stage() && atRest(); }));
    // The scene page, made anew when the scenes change.
    auto scenes = [&] {
        const auto pages = listItems(listOf(*area, "contentList"));
        return pages.size() > 2 ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(pages[2]) : nullptr;
    };
    std::shared_ptr<rt::MovieClip> add;
    ASSERT_TRUE(tapUntil(*sceneTab, [&] { return (add = itemShowing(scenes(), "tfCaption", "New Scene...")) && add->stage(); }))
        << "the scene page shows no New Scene";
    // Counted before the tap, so that the last check proves one entry more and not one replaced by
    // another.
    const std::size_t before = listItems(scenes()).size();
    tap(*add);
    nameIt("Night");
    // Both flows share this selection singleton; isScene tells that it was opened for a scene.
    ASSERT_TRUE(selection()->isScene());
    choose("Desk lamp", "btnClose");
    tap(*selection()->getInstanceSurface("btnConfirm"));
    EXPECT_TRUE(runUntil([&] { return itemShowing(scenes(), "tfCaption", "Night") != nullptr; })) << "the new scene got no button";
    const auto requests = requestsWith("mobile_scene_configure");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["groupId"], area->groupId());
    EXPECT_EQ(requests[0]["name"], "Night");
    // A scene sends a list of objects with deviceId and value, unlike the id-keyed map of New
    // Area; btnClose gives the value 0.
    EXPECT_EQ(requests[0]["slaves"], (Json{{{"deviceId", "00:12:4B:00:1A:00:01:03_4"}, {"value", 0}}}));
    EXPECT_EQ(listItems(scenes()).size(), before + 1);
}

}  // namespace
}  // namespace hovrel::testing
