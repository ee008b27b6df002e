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
#include "screen_road_test.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

constexpr const char* LIVING = "mobile_group_living";
// The id is needed because the member check at the end goes by slaves(), which is asked by id,
// while the screens show the device as "Kettle".
constexpr const char* KETTLE = "00:12:4B:00:1A:00:00:02_4";

class SettingMenusRoadTest : public ScreenRoadTest {
protected:
    static std::vector<std::shared_ptr<rt::MovieClip>> homeRows() {
        return listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList"));
    }
    // Takes the name out of each row's btnSetting clip. A row where that clip is absent adds
    // nothing, so an index here need not match one in homeRows().
    static std::vector<std::string> homeRowNames() {
        std::vector<std::string> names;
        for (const auto& row : homeRows())
            if (auto setting = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnSetting")))
                names.push_back(textOf(*setting, "tfName"));
        return names;
    }
    static std::shared_ptr<MobileGroup> living() { return AccessorFactory::singleton().loadFromCacheAs<MobileGroup>(LIVING); }
    static const std::shared_ptr<SettingMenuMobileGroupPanelHandler>& menu() { return SettingMenuMobileGroupPanelHandler::singleton(); }
    // Presses the first row, so the order of the home list decides which group the menu works on.
    // A failed ASSERT leaves this helper but not the test that called it.
    void openMenu() {
        ASSERT_TRUE(pressUntil(*homeRows().front()->getChildByName("btnSetting"), [] { return menu()->isActived(); }));
    }
    void tapEntry(const char* entry, const std::function<bool()>& done) {
        ASSERT_TRUE(tapUntil(*menu()->getInstanceSurface(entry), done)) << entry;
    }
};

TEST_F(SettingMenusRoadTest, RenameSettingAndDeleteOfAGroupTakeEffectThroughTheRecordsThatComeBack) {
    logInAs("owner", "owner123");
    ASSERT_EQ(homeRowNames().front(), "Living room");
    openMenu();

    const auto& rename = RenamePanelHandler::singleton();
    tapEntry("btnRename", [&] { return rename->isActived(); });
    typeInto(*rename, "tfName", "Lounge");
    tap(*rename->getInstanceSurface("btnConfirm"));
    EXPECT_EQ(dialogText(), "Rename operation succeeds.");
    confirmDialog();
    // The name is polled because the list shows it from the group's record, which may come after
    // the dialog has closed.
    EXPECT_TRUE(runUntil([] { return homeRowNames().front() == "Lounge"; }));

    const auto& selection = MobileGroupDeviceSettingPanelHandler::singleton();
    tapEntry("btnSetting", [&] { return selection->isActived(); });
    std::shared_ptr<rt::MovieClip> kettle;
    // The row is assigned inside the condition, so the one kept comes from the last poll, when
    // nothing was moving any more and a tap on its centre can hit.
    ASSERT_TRUE(runUntil([&] {
        return (kettle = itemShowing(listOf(*selection, MobileGroupDeviceSettingPanelHandler::DEVICE_LIST), "tfDeviceName", "Kettle")) &&
               atRest();
    }));
    // This changes the panel's own selection. The request goes out with btnConfirm below, and the
    // group itself is checked after that.
    ASSERT_TRUE(tapUntil(*kettle->getChildByName("btnClose"), [&] { return selection->settings().size() == 2; }));  // no longer a member
    tap(*selection->getInstanceSurface("btnConfirm"));
    EXPECT_EQ(dialogText(), "Area setting succeeds.");
    confirmDialog();
    EXPECT_FALSE(living()->slaves().contains(KETTLE));
    EXPECT_EQ(living()->name(), "Lounge");
    // The member request also carries a name. An old name here would mean that it was built from
    // the record as it stood before the rename.
    EXPECT_EQ(requestsWith("mobile_group_configure").back()["name"], "Lounge");

    tapEntry("btnDelete", [&] { return topDialog() != nullptr; });
    EXPECT_EQ(dialogText(), "Do you really want to delete 'Lounge'?");
    confirmDialog();
    EXPECT_TRUE(runUntil([] { return homeRowNames() == std::vector<std::string>{"Bedroom"}; }));
    EXPECT_TRUE(runUntil([] { return !menu()->isActived(); }));
}

TEST_F(SettingMenusRoadTest, TheDemoAccountsDeleteIsRefusedAfterTheQuestion) {
    logInAs("guest", "guest123");
    openMenu();
    tapEntry("btnDelete", [&] { return topDialog() != nullptr; });
    // The first confirmation answers the question and the second closes the refusal. No
    // del_mobile_group request may have left the app in between, and the menu stays open.
    confirmDialog();
    EXPECT_EQ(dialogText(), "The demo account can not use function!");
    confirmDialog();
    EXPECT_EQ(requestsOf("del_mobile_group"), 0);
    EXPECT_TRUE(menu()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
