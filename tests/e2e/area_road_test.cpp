// The area control screens and the first-run naming against the development
// server, reached from the login through the real UI.

#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/area/group_device_manager_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/naming/relay_rename_panel_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// The first id is compared with what the server received from ovane, and the second is put into a
// key press event for the account fresh.
constexpr const char* DESK_LAMP = "00:12:4B:00:1A:00:01:03_4";
constexpr const char* UNNAMED_RELAY = "00:12:4B:00:1A:00:03:01_4";

class AreaRoadTest : public UiEndToEndTest {
protected:
    // Null if the screen has no such surface or if it is not a container; items() takes that null
    // as an empty list.
    static std::shared_ptr<rt::DisplayObjectContainer> list(const PanelHandler& screen, const char* name) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.getInstanceSurface(name));
    }
    // Asks for items by rising index until one is missing or is not a movie clip. A null list
    // skips the loop, so this can be polled before a screen has been built.
    static std::vector<std::shared_ptr<rt::MovieClip>> items(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
        std::vector<std::shared_ptr<rt::MovieClip>> found;
        for (int i = 0; list; ++i) {
            auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
            if (!item) break;
            found.push_back(item);
        }
        return found;
    }
    // An item without a caption field reads as empty text, so it still takes its place in the list
    // of captions.
    static std::string caption(const rt::MovieClip& clip) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(clip.getChildByName("tfCaption"));
        return field ? field->text() : "";
    }
    static std::vector<std::string> captions(const std::vector<std::shared_ptr<rt::MovieClip>>& clips) {
        std::vector<std::string> found;
        for (const auto& clip : clips) found.push_back(caption(*clip));
        return found;
    }
    // Taps the setting button of the first row of the home screen `home`.
    void openFirstArea(const PanelHandler& home) {
        const auto rows = items(list(home, "groupList"));
        ASSERT_FALSE(rows.empty());
        tap(*rows.front()->getChildByName("btnSetting"));
    }
    // The first item with that caption, or null. Captions are not made unique here.
    static std::shared_ptr<rt::MovieClip> itemNamed(const std::vector<std::shared_ptr<rt::MovieClip>>& clips,
                                                    const std::string& name) {
        for (const auto& clip : clips)
            if (caption(*clip) == name) return clip;
        return nullptr;
    }
};

TEST_F(AreaRoadTest, ATypeOneAreaShowsItsTabsAndPagesAndSwitchesARelay) {
    logInAs("ovane", "ovane123");
    openFirstArea(*GroupManagerOvanePanelHandler::singleton());
    const auto& screen = GroupDeviceManagerOvanePanelHandler::singleton();
    // The order counts, since the captions are compared as a whole list.
    const std::vector<std::string> expected = {"Switch", "Curtain", "Scene", "TV", "Media box", "Air conditioner", "New remoter..."};
    ASSERT_TRUE(runUntil([&] { return screen->isActived() && atRest() && captions(items(list(*screen, "menuList"))) == expected; }))
        << "tabs: " << ::testing::PrintToString(captions(items(list(*screen, "menuList"))));
    EXPECT_EQ(screen->groupId(), "mobile_group_study");
    // Tabs and pages belong together by index, so there has to be one page for every tab.
    EXPECT_EQ(items(list(*screen, "contentList")).size(), expected.size());

    // Page 0 belongs to the tab "Switch" and is itself a list with items of its own.
    auto switches = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(list(*screen, "contentList"), 0));
    std::shared_ptr<rt::MovieClip> lamp;
    // The condition assigns lamp on each round, so after the wait it holds the item that was found
    // last. Waiting for rest as well keeps the tap from hitting a list that is still moving.
    ASSERT_TRUE(runUntil([&] { return (lamp = itemNamed(items(switches), "Desk lamp")) != nullptr && atRest(); }));
    EXPECT_EQ(StateButtonHelper::getState(lamp), 1);
    tap(*lamp);
    ASSERT_TRUE(waitForRequests("op_device", 1));
    const auto requests = control().requests();
    EXPECT_EQ(requests.back().value("deviceId", ""), DESK_LAMP);
    // The defaults "" and -1 differ from the expected values, so a field missing from the request
    // fails the check. The lamp was on, so the tap has to ask for 0.
    EXPECT_EQ(requests.back().value("value", -1), 0);
    // That the request has reached the server does not mean the button has changed yet, so its
    // state is waited for.
    EXPECT_TRUE(runUntil([&] { return StateButtonHelper::getState(lamp) == 0; }));
}

TEST_F(AreaRoadTest, AnOrdinaryAccountOpensThePlainControlScreen) {
    logInAs("owner", "owner123");
    openFirstArea(*GroupManagerPanelHandler::singleton());
    const auto& screen = GroupDeviceManagerPanelHandler::singleton();
    // This screen has a single device list without tabs, so the names of the devices are the whole
    // expected content.
    const std::vector<std::string> expected = {"Ceiling light", "Wall lamp", "Kettle"};
    EXPECT_TRUE(runUntil([&] { return screen->isActived() && atRest() && captions(items(list(*screen, "deviceList"))) == expected; }))
        << ::testing::PrintToString(captions(items(list(*screen, "deviceList"))));
}

TEST_F(AreaRoadTest, ALoginWithUnnamedRelaysNamesTheRelayWhoseKeyIsPressed) {
    logInAs("fresh", "fresh123");
    const auto& naming = RelayRenamePanelHandler::singleton();
    // The field is fetched once, before the screen is on top, and read again on each round. It has
    // to stay the same object while its text changes.
    auto info = std::dynamic_pointer_cast<rt::TextField>(naming->getInstanceSurface("tfInfo"));
    const std::string counted = "Please touch the switch's local control key(Switches:2, Devices:3, unnamed devices:2)";
    ASSERT_TRUE(runUntil([&] { return naming->isActived() && info->text() == counted; })) << info->text();

    // Stands in for someone pressing the key on the wall. The result 1 means that the event went
    // to one connection.
    ASSERT_EQ(control().sendEvent("device_press", {{"deviceId", UNNAMED_RELAY}}), 1);
    const auto& rename = RenamePanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return rename->isActived() && atRest(); }));
    auto name = std::dynamic_pointer_cast<rt::TextField>(rename->getInstanceSurface("tfName"));
    // The dialog starts with the relay's current name, which is replaced before confirming.
    EXPECT_EQ(name->text(), "unnamed");
    name->setText("Ceiling");
    tap(*rename->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(waitForRequests("set_name", 1));
    EXPECT_EQ(control().requests().back().value("name", ""), "Ceiling");
    // The screen counts again once the name has been taken: two unnamed devices become one, while
    // the numbers of switches and devices stay the same.
    EXPECT_TRUE(runUntil([&] {
        return info->text() == "Please touch the switch's local control key(Switches:2, Devices:3, unnamed devices:1)";
    })) << info->text();
}

}  // namespace
}  // namespace hovrel::testing
