// The switch-key screens against the development server: the settings menu
// opens the key router, key presses sent through the control channel open
// the screen of each key, and OK changes the records on the server.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api.h"
#include "app/objects/group.h"
#include "app/objects/relay.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/keys/clone_group_confirm_panel_handler.h"
#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/node_setting_panel_handler.h"
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"
#include "app/screens/keys/switch_picture.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// Walks through the switch-key screens as a person would: log in, open the key router from the
// settings menu, then press keys and work on the screen that comes up. Results are checked in
// three places: the stack of panels, the requests that the server recorded and the client's object
// cache. Tests that press a key first call openRouterFromMenu, and they read a list only after
// pressAndWaitFor has let it sort. One test starts the associate screen directly, to control when
// its record arrives.
constexpr const char* NODE = "00:12:4B:00:1A:00:00:";

// Completes a suffix to a full device id: device("07_4") gives "00:12:4B:00:1A:00:00:07_4", key 4
// of node 07.
std::string device(const char* suffix) { return std::string(NODE) + suffix; }

class KeysRoadTest : public UiEndToEndTest {
protected:
    // How long events run after a tap before the wait for rest begins; without it, that wait could
    // end before the tap had started anything.
    static constexpr int TAP_DELIVERY_MS = 250;
    // The lists sort 100 ms after their last row came.
    static constexpr int SORT_MS = 150;

    const std::shared_ptr<NodeSettingPanelHandler>& router() const { return NodeSettingPanelHandler::singleton(); }
    const std::shared_ptr<NodeGroupSettingPanelHandler>& group() const { return NodeGroupSettingPanelHandler::singleton(); }
    const std::shared_ptr<NodeAssociateSettingPanelHandler>& associate() const {
        return NodeAssociateSettingPanelHandler::singleton();
    }
    const std::shared_ptr<NodeVSAssociateSettingPanelHandler>& virtualAssociate() const {
        return NodeVSAssociateSettingPanelHandler::singleton();
    }

    // The condition never holds, so the wait lasts the full time. Unlike a sleep it keeps the
    // event loop running, so timers and sockets go on meanwhile.
    void pause(int ms) { runUntil([] { return false; }, ms); }
    void tapAndSettle(const rt::DisplayObject& node) {
        tap(node);
        pause(TAP_DELIVERY_MS);
        waitForRest();
    }

    // From the home screen through the settings menu's "Switch Setting".
    void openRouterFromMenu() {
        tapAndSettle(*GroupManagerPanelHandler::singleton()->getInstanceSurface("btnSetting"));
        const auto& menu = SystemSettingPanelHandler::singleton();
        ASSERT_TRUE(runUntil([&] { return menu->isActived() && atRest(); }));
        std::shared_ptr<rt::DisplayObject> row;
        // The whole menu is searched again at each poll, as rows may not have their button or
        // caption yet. Finding the row by its caption keeps the test independent of the order of
        // the menu.
        ASSERT_TRUE(runUntil([&] {
            for (const auto& item : menu->list()->items()) {
                auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(item->getInstanceSurface(MenuButtonItemHandler::BUTTON));
                auto caption = button ? std::dynamic_pointer_cast<rt::TextField>(button->getChildByName("tfCaption")) : nullptr;
                if (caption && caption->text() == "Switch Setting") row = button;
            }
            return row != nullptr;
        }));
        tapAndSettle(*row);
        ASSERT_TRUE(runUntil([&] { return router()->isActived() && atRest(); }));
    }
    // A key press on the installation; waits until `screen` is on top and at rest.
    void pressAndWaitFor(const std::string& deviceId, const std::shared_ptr<PopupPanelHandler>& screen) {
        ASSERT_EQ(control().sendEvent("device_press", {{"deviceId", deviceId}}), 1);
        // That the screen is active does not suffice: the router stays active underneath, so the
        // top of the panel stack is compared as well.
        ASSERT_TRUE(runUntil([&] { return PanelManager::singleton()->children().back() == screen && screen->isActived() && atRest(); }))
            << deviceId;
        // Leaves 50 ms beyond the sort delay, so that row indexes taken after this call are final.
        pause(SORT_MS);
    }
    static std::vector<std::shared_ptr<rt::DisplayObjectContainer>> rows(const PanelHandler& screen) {
        std::vector<std::shared_ptr<rt::DisplayObjectContainer>> found;
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.getInstanceSurface("deviceList"));
        // The loop has no count to go by: it asks for index 0, 1, 2 and so on, and the first index
        // that gives no container ends it.
        for (int index = 0;; ++index) {
            auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(list, index));
            if (!row) return found;
            found.push_back(row);
        }
    }
    // Needs a row that has a tfDeviceName text field.
    static std::string nameOf(const rt::DisplayObjectContainer& row) {
        return std::dynamic_pointer_cast<rt::TextField>(row.getChildByName("tfDeviceName"))->text();
    }
    // Scrolls the row named `name` into view and taps its `button`.
    void tapRowButton(const PanelHandler& screen, const std::string& name, const char* button) {
        // Taken once before the scrolling, so that the index given to scrollItem and the row
        // tapped afterwards belong together. If two rows share a name, the first one is used.
        const auto found = rows(screen);
        for (std::size_t index = 0; index < found.size(); ++index) {
            if (nameOf(*found[index]) != name) continue;
            ScrollPanelHelper::scrollItem(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.getInstanceSurface("deviceList")),
                                          static_cast<int>(index));
            // The tap has to wait until the scroll effect is over, with 50 ms to spare; earlier
            // the button would still be moving.
            pause(ScrollPanelHelper::SCROLL_EFFECT_MS + 50);
            tapAndSettle(*found[index]->getChildByName(button));
            return;
        }
        // A nonfatal failure: it names the missing row and lets the test go on to its own checks.
        ADD_FAILURE() << "no row " << name;
    }
    // Keeps overwriting the result while it goes through the requests, so the latest match
    // remains, or a null value if there is none. Callers first wait with waitForRequests, so that
    // there is one to find.
    rt::Json lastRequest(const std::string& opcode) {
        rt::Json last;
        for (const auto& request : control().requests())
            if (request.value("opcode", "") == opcode) last = request;
        return last;
    }
};

TEST_F(KeysRoadTest, TheMenuOpensTheRouterAndEachPressOpensTheScreenOfItsKeyTheLastOnTop) {
    logInAs("owner", "owner123");
    openRouterFromMenu();
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(router()->getInstanceSurface("tfInfo"))->text(),
              "Touch switch's local or area key.");

    pressAndWaitFor(device("01_0"), group());  // the living room's area key
    EXPECT_EQ(rows(*group()).size(), 9u);     // no curtain under an area key
    pressAndWaitFor(device("01_4"), associate());
    // Each press replaces the screen of the key before it, so at most one key screen is open above
    // the router.
    EXPECT_FALSE(group()->isActived());
    pressAndWaitFor(device("06_1"), virtualAssociate());
    EXPECT_FALSE(associate()->isActived());
    const SwitchPicture picture(std::dynamic_pointer_cast<rt::MovieClip>(virtualAssociate()->getInstanceSurface("sample")));
    EXPECT_TRUE(picture.relayKey(2, 0)->parent()->visible());
    // The group screen was closed by an earlier press; this shows that the same singleton opens
    // again for another key.
    pressAndWaitFor(device("07_2"), group());
    EXPECT_FALSE(virtualAssociate()->isActived());
    EXPECT_TRUE(router()->isActived());
    EXPECT_EQ(PanelManager::singleton()->children().back(), group());
}

TEST_F(KeysRoadTest, OkSendsTheChosenAssociationAndTheRecordComesBackChanged) {
    logInAs("owner", "owner123");
    openRouterFromMenu();
    pressAndWaitFor(device("07_4"), associate());  // the dining light remote-controls the wall lamp
    const SwitchPicture picture(std::dynamic_pointer_cast<rt::MovieClip>(associate()->getInstanceSurface("sample")));
    // The starting state: the label names the present partner in parentheses, so the change below
    // is a real one.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(picture.relayKey(3, 0)->getChildByName("tfAssociate"))->text(), "(Wall lamp)");
    tapRowButton(*associate(), "Kettle", "btnChoose");
    tapAndSettle(*associate()->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(waitForRequests("associate_configure", 1));
    const rt::Json sent = lastRequest("associate_configure");
    // The pressed key is the master and the chosen row is the slave: 07_4 with the kettle, 02_4.
    EXPECT_EQ(sent["masterId"], device("07_4"));
    EXPECT_EQ(sent["slaveId"], device("02_4"));
    ASSERT_TRUE(waitForDialog());
    tapOk();
    // Checks the record in the cache and not the screen, to show that the change came back to the
    // client's own data.
    auto master = AccessorFactory::singleton().loadFromCacheAs<Relay>(device("07_4"));
    ASSERT_TRUE(master);
    EXPECT_EQ(master->associateDevice(), device("02_4"));

    // The kettle is still chosen: a tap clears it, sent as null, and the
    // server forgets the association.
    tapRowButton(*associate(), "Kettle", "btnChoose");
    tapAndSettle(*associate()->getInstanceSurface("btnConfirm"));
    // The count covers the whole test, so 2 means the first request and this one.
    ASSERT_TRUE(waitForRequests("associate_configure", 2));
    EXPECT_TRUE(lastRequest("associate_configure")["slaveId"].is_null());
    ASSERT_TRUE(waitForDialog());
    // Null goes out, but the record holds the text "unknown" for no partner. The pointer was
    // loaded before the second request, so this also needs the cache to update the object in
    // place.
    EXPECT_EQ(master->associateDevice(), "unknown");
}

TEST_F(KeysRoadTest, OkBeforeTheMasterArrivedSendsNothing) {
    // Keeps the records out of the login answer, so that the light below is not in the cache from
    // the start.
    control().answerNextLoginWithoutRecords();
    logInAs("owner", "owner123");
    openRouterFromMenu();
    // The cabinet light is in no area: nothing has read it yet.
    ASSERT_FALSE(AccessorFactory::singleton().loadFromCache(device("07_6")));
    // Must be set before start(), which leads to the read. The 1500 ms leave time to open the
    // screen and tap OK while the record is still on its way.
    control().delayNextAnswer(1500, "read_object");
    associate()->start({{"deviceId", device("07_6")}});
    ASSERT_TRUE(runUntil([&] { return associate()->isActived() && atRest(); }));
    // Checked again after the wait: had the record come while the screen opened, the tap below
    // would prove nothing.
    ASSERT_FALSE(AccessorFactory::singleton().loadFromCache(device("07_6")));
    tapAndSettle(*associate()->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(runUntil([&] { return AccessorFactory::singleton().loadFromCache(device("07_6")) != nullptr; }));
    waitForRest();
    // Looked at only after the record has arrived, so a request merely put off until then would
    // show up too.
    EXPECT_EQ(requestsOf("associate_configure"), 0);
    EXPECT_EQ(topDialog(), nullptr);

    tapAndSettle(*associate()->getInstanceSurface("btnConfirm"));  // now the stored value goes out
    ASSERT_TRUE(waitForRequests("associate_configure", 1));
    // With no row tapped the stored text "unknown" is sent as it is, whereas clearing a chosen row
    // sends null.
    EXPECT_EQ(lastRequest("associate_configure")["slaveId"], "unknown");
}

TEST_F(KeysRoadTest, TheKeyGroupSettingSendsItsRowsWithTheCloneFlagAndTheClonedKeysComeBackChanged) {
    logInAs("owner", "owner123");
    openRouterFromMenu();
    pressAndWaitFor(device("07_0"), group());  // a scene key of the dining room switch
    tapRowButton(*group(), "Kettle", "btnOpen");
    tapRowButton(*group(), "Bedroom curtain", "btnClose");  // a scene key lists curtains
    tapAndSettle(*group()->getInstanceSurface("btnConfirm"));
    // OK on the group screen does not send yet; this dialog comes between and asks whether to
    // clone.
    const auto& clone = CloneGroupConfirmPanelHandler::singleton();
    ASSERT_TRUE(clone->isActived());
    tapAndSettle(*clone->getInstanceSurface("btnCheckCloneGroup"));
    ASSERT_TRUE(clone->checked());
    tapAndSettle(*clone->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(waitForRequests("group_configure", 1));
    const rt::Json sent = lastRequest("group_configure");
    EXPECT_EQ(sent["id"], device("07_0"));
    // The full setting is sent, not just the changes: the three 07 entries were not tapped here
    // and come from the key's existing setting, while 02_4 and 03_4 are the two rows tapped above,
    // open as 1 and close as 0.
    const rt::Json expected = {{device("07_4"), 1}, {device("07_5"), 1}, {device("07_6"), 0}, {device("02_4"), 1}, {device("03_4"), 0}};
    EXPECT_EQ(sent["slaves"], expected);
    EXPECT_EQ(sent["clone"], true);
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(topDialog()->getInstanceSurface("tfInfo"))->text(), "Setting operation succeeds!");
    // The same key of the living room switch and of the IR switch now has the setting too.
    for (const char* key : {"01_0", "05_0"}) {
        auto cloned = AccessorFactory::singleton().loadFromCacheAs<Group>(device(key));
        ASSERT_TRUE(cloned) << key;
        // Five is the number of entries sent above; the values are not compared for the cloned
        // keys.
        EXPECT_EQ(cloned->slaves().size(), 5u) << key;
    }
}

}  // namespace
}  // namespace hovrel::testing
