// The mobile group menu against the development server: a press on a group
// row of the home screen, then Rename, Setting and Delete, each shown
// through the records that come back.

#include "app/dialogs/rename_panel_handler.h"
#include "app/objects/mobile_group.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/menus/setting_menu_mobile_group_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "runtime/display/movie_clip.h"
#include "screen_end_to_end_test.h"

#include <gtest/gtest.h>


namespace hovrel::testing {
namespace {

constexpr const char* LIVING = "mobile_group_living";
constexpr const char* KETTLE = "00:12:4B:00:1A:00:00:02_4";

class SettingMenusEndToEndTest : public ScreenEndToEndTest {
protected:
    std::vector<std::shared_ptr<rt::MovieClip>> homeRows() const {
        return listItems(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList")));
    }
    std::vector<std::string> homeRowNames() const {
        std::vector<std::string> names;
        for (const auto& row : homeRows())
            if (auto setting = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnSetting")))
                names.push_back(textOf(*setting, "tfName"));
        return names;
    }
    std::shared_ptr<MobileGroup> living() const { return AccessorFactory::singleton().loadFromCacheAs<MobileGroup>(LIVING); }
    const std::shared_ptr<SettingMenuMobileGroupPanelHandler>& menu() const { return SettingMenuMobileGroupPanelHandler::singleton(); }
    std::shared_ptr<rt::MovieClip> selectionRow(const std::string& name) const {
        const auto& selection = *MobileGroupDeviceSettingPanelHandler::singleton();
        for (const auto& row : listItems(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                 selection.getInstanceSurface(MobileGroupDeviceSettingPanelHandler::DEVICE_LIST))))
            if (textOf(*row, "tfDeviceName") == name) return row;
        return nullptr;
    }
};

TEST_F(SettingMenusEndToEndTest, RenameSettingAndDeleteOfAGroupTakeEffectThroughTheRecordsThatComeBack) {
    ASSERT_TRUE(logInAs("owner", "owner123"));
    ASSERT_EQ(homeRowNames().front(), "Living room");
    press(*homeRows().front()->getChildByName("btnSetting"));
    ASSERT_TRUE(menu()->isActived());

    tapChild(*menu(), "btnRename");
    typeInto(*RenamePanelHandler::singleton(), "tfName", "Lounge");
    tapChild(*RenamePanelHandler::singleton(), "btnConfirm");
    EXPECT_EQ(awaitDialog(), "Rename operation succeeds.");
    tapOk();
    EXPECT_TRUE(runUntil([&] { return homeRowNames().front() == "Lounge"; }));

    tapChild(*menu(), "btnSetting");
    ASSERT_TRUE(runUntil([&] { return selectionRow("Kettle") != nullptr; }));
    settle();
    tap(*selectionRow("Kettle")->getChildByName("btnClose"));  // no longer a member
    tapChild(*MobileGroupDeviceSettingPanelHandler::singleton(), "btnConfirm");
    EXPECT_EQ(awaitDialog(), "Area setting succeeds.");
    tapOk();
    EXPECT_FALSE(living()->slaves().contains(KETTLE));
    EXPECT_EQ(living()->name(), "Lounge");
    EXPECT_EQ(requestsOf("mobile_group_configure").back()["name"], "Lounge");

    tapChild(*menu(), "btnDelete");
    EXPECT_EQ(topDialogText(), "Do you really want to delete 'Lounge'?");
    tapOk();
    EXPECT_TRUE(runUntil([&] { return homeRowNames() == std::vector<std::string>{"Bedroom"}; }));
    EXPECT_TRUE(runUntil([&] { return !menu()->isActived(); }));
}

TEST_F(SettingMenusEndToEndTest, TheDemoAccountsDeleteIsRefusedAfterTheQuestion) {
    ASSERT_TRUE(logInAs("guest", "guest123"));
    press(*homeRows().front()->getChildByName("btnSetting"));
    tapChild(*menu(), "btnDelete");
    tapOk();
    EXPECT_EQ(awaitDialog(), "The demo account can not use function!");
    tapOk();
    EXPECT_TRUE(requestsOf("del_mobile_group").empty());
    EXPECT_TRUE(menu()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
