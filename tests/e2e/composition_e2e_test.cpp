// The composition against the development server: New Area from the home
// screen, with the name step and the device selection.

#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "runtime/display/movie_clip.h"
#include "screen_end_to_end_test.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class CompositionEndToEndTest : public ScreenEndToEndTest {
protected:
    std::shared_ptr<rt::DisplayObjectContainer> listOf(const PanelHandler& panel, const char* instance) const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(instance));
    }
    std::shared_ptr<rt::MovieClip> relayRow(const std::string& name) const {
        const auto& selection = *MobileGroupDeviceSettingPanelHandler::singleton();
        for (const auto& row : listItems(listOf(selection, MobileGroupDeviceSettingPanelHandler::DEVICE_LIST)))
            if (textOf(*row, "tfDeviceName") == name) return row;
        return nullptr;
    }
    std::vector<std::string> homeRowNames() const {
        std::vector<std::string> names;
        for (const auto& row : listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList")))
            if (auto setting = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnSetting")))
                names.push_back(textOf(*setting, "tfName"));
        return names;
    }
};

TEST_F(CompositionEndToEndTest, NewAreaCreatesAGroupThatAppearsOnTheHomeScreen) {
    ASSERT_TRUE(logInAs("owner", "owner123"));
    tap(*listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList")).back());
    const auto& nameStep = MobileGroupCreateStepNamePanelHandler::singleton();
    ASSERT_TRUE(nameStep->isActived());
    typeInto(*nameStep, "tfName", "Study");
    tapChild(*nameStep, "btnNext");
    const auto& selection = MobileGroupDeviceSettingPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return relayRow("Kettle") && relayRow("Bedroom curtain"); }));
    settle();
    tap(*relayRow("Kettle")->getChildByName("btnOpen"));
    tap(*relayRow("Bedroom curtain")->getChildByName("btnOpen"));
    tapChild(*selection, "btnConfirm");

    ASSERT_TRUE(runUntil([&] { return homeRowNames().size() == 3; })) << "the new group got no row";
    EXPECT_EQ(homeRowNames().back(), "Study");
    const auto requests = requestsOf("mobile_group_configure");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["slaves"], (Json{{"00:12:4B:00:1A:00:00:02_4", 1}}));
    EXPECT_EQ(requests[0]["curtains"], (Json{"00:12:4B:00:1A:00:00:03_4"}));
    EXPECT_TRUE(runUntil([&] { return !nameStep->isActived() && !selection->isActived(); }));
}

}  // namespace
}  // namespace hovrel::testing
