/*
 * Runs the online and offline device lists against one made-up installation and checks which rows
 * they show, how rows change colour and what they send. Login supplies node and device records;
 * afterwards receive changes a record, and press plays a key event coming from the server. Rows
 * are compared as "name|state|look" strings, where the look is the row's colour state. Both lists
 * are singletons fed by the same records, so one node update can take rows from one list and add
 * them to the other. Sorting and captions lag behind the change, so time has to be advanced before
 * rows are read.
 */
#include "settings_fixture.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/devices/device_manager_item.h"
#include "app/screens/devices/device_manager_panel_handler.h"
#include "app/screens/devices/device_row_rules.h"
#include "framework/ui/components/button_handler.h"
#include "app/screens/devices/offline_manager_panel_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

constexpr const char* NODE_A = "node_a";  // two relays and, listed twice, the first one
constexpr const char* NODE_B = "node_b";  // an IR controller
constexpr const char* NODE_OFF = "node_off";
constexpr const char* NODE_OTHER = "node_other";  // of another gateway

class DeviceManagerPanelTest : public SettingsTest {
protected:
    // The devices argument maps a key on the node to a device id, so one device can be listed
    // under two keys. Tests that send an update pass version 2, above the 1 used at login.
    static Json node(const std::string& id, Json devices, bool offline = false, const std::string& gateway = GATEWAY,
                     int version = 1) {
        return {{"accessorType", 128}, {"id", id},           {"version", version}, {"gatewayMacAddr", gateway},
                {"offline", offline},  {"devices", devices}};
    }
    // An associate of "unknown" means that the relay has no association, so its caption is the
    // bare name.
    static Json relay(const std::string& id, const std::string& name, int value, const std::string& associate = "unknown",
                      int version = 1) {
        return {{"accessorType", 1}, {"id", id},       {"version", version},
                {"name", name},      {"value", value}, {"associateDevice", associate}};
    }
    // Each record covers one rule of the lists: a device listed twice, an IR controller, an
    // offline node, and a node of another gateway that must stay out although it is online.
    static Json installation() {
        return {node(NODE_A, {{"4", "node_a_4"}, {"5", "node_a_5"}, {"6", "node_a_4"}}),
                node(NODE_B, {{"4", "node_b_4"}}),
                node(NODE_OFF, {{"4", "node_off_4"}}, true),
                node(NODE_OTHER, {{"4", "node_other_4"}}, false, "another"),
                relay("node_a_4", "Kitchen", 1, "node_a_5"),
                relay("node_a_5", "Hall", 0),
                {{"accessorType", 5}, {"id", "node_b_4"}, {"version", 1}, {"name", "TV IR"}, {"value", 1}},
                relay("node_off_4", "Garden", 0),
                relay("node_other_4", "Neighbour", 0)};
    }
    void logIn() {
        // The node ids are out of order and include a null, so the lists must sort for themselves
        // and skip an entry that is not an id.
        logInAs("owner", 0, Json::array(), installation(),
                {{"nodes", {NODE_OTHER, NODE_B, nullptr, NODE_A, NODE_OFF}}});
    }
    void open(PopupPanelHandler& screen) {
        screen.start();
        finishFadeIn();
        // The scroll panel sorts its items after a delay. Reading the rows before it has passed
        // could show them in the order they were added.
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    }
    static std::shared_ptr<rt::MovieClip> part(const DeviceManagerItem& row, const char* name) {
        return row.clip()->getChildAs<rt::MovieClip>(name);
    }
    // Each row as "name|state|look".
    static std::vector<std::string> shown(const DeviceListPanelHandler& screen) {
        std::vector<std::string> result;
        for (const auto& row : screen.rows())
            result.push_back(captionOf(*part(*row, "btnRename")) + "|" + captionOf(*part(*row, "btnOperate")) + "|" +
                             std::to_string(row->look()));
        return result;
    }
    static std::uint32_t stateColor(const DeviceManagerItem& row) {
        return part(row, "btnOperate")->getChildAs<rt::TextField>("tfCaption")->textColor();
    }
    void tapName(const DeviceListPanelHandler& screen, std::size_t index) {
        // The look is read at the moment of the tap, because earlier taps and keys may have
        // changed it.
        StateButtonHelper::click(part(*screen.rows()[index], "btnRename"), screen.rows()[index]->look());
        advance(50);
    }
    // The name of the id field is a parameter because relay events carry "deviceId" and IR events
    // "irId".
    void press(const char* type, const char* key, const std::string& id) {
        answer({{"opcode", "event"}, {"type", type}, {key, id}});
        advance(50);
    }
    const std::shared_ptr<DeviceManagerPanelHandler>& manager() const { return DeviceManagerPanelHandler::singleton(); }
    const std::shared_ptr<OfflineManagerPanelHandler>& offline() const { return OfflineManagerPanelHandler::singleton(); }
};

TEST_F(DeviceManagerPanelTest, TheOnlineNodesDevicesStandOnceInIdOrderWithTheirNamesAndStates) {
    logIn();
    open(*manager());
    advance(50);  // the captions are written on the next tick
    // Kitchen is associated with node_a_5, so that relay's name follows in brackets. Garden is
    // offline and Neighbour belongs to another gateway, so neither has a row here.
    EXPECT_EQ(shown(*manager()), (std::vector<std::string>{"Kitchen(Hall)|on|0", "Hall|off|0", "TV IR|IR|0"}));
    const auto rows = manager()->rows();
    EXPECT_EQ(stateColor(*rows[0]), DeviceManagerItem::STATE_ON_COLOR);
    EXPECT_EQ(stateColor(*rows[1]), DeviceManagerItem::STATE_OFF_COLOR);
    EXPECT_EQ(stateColor(*rows[2]), DeviceManagerItem::STATE_ON_COLOR);
    // The association's name follows its relay; the state its own.
    receive(relay("node_a_5", "Porch", 1, "unknown", 2));
    advance(50);
    EXPECT_EQ(shown(*manager()), (std::vector<std::string>{"Kitchen(Porch)|on|0", "Porch|on|0", "TV IR|IR|0"}));
}

TEST_F(DeviceManagerPanelTest, ATapOnARelaysStateSwitchesItAndTheIrCellDoesNothing) {
    logIn();
    open(*manager());
    const auto rows = manager()->rows();
    for (const auto& row : rows) ButtonHelper::click(part(*row, "btnOperate"));
    const auto requests = sent();
    // All three state cells were clicked, the IR one last. Had it sent anything, that request
    // would be the last one and push the two relay requests out of the places checked below. Each
    // relay is sent the opposite of its value: Kitchen 1 to 0, Hall 0 to 1.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].message.value("deviceId", ""), "node_a_4");
    EXPECT_EQ(requests[requests.size() - 2].message.value("value", -1), 0);
    EXPECT_EQ(requests.back().message.value("deviceId", ""), "node_a_5");
    EXPECT_EQ(requests.back().message.value("value", -1), 1);
}

TEST_F(DeviceManagerPanelTest, KeysPickOutTheirRowAndOpenTheRenameDialogForIt) {
    logIn();
    open(*manager());
    tapName(*manager(), 1);
    press("device_press", "deviceId", "node_a_4");
    // The key turns its own row orange while the row tapped before stays blue. The next key moves
    // the orange to row 2 and row 0 falls back to normal.
    EXPECT_EQ(manager()->rows()[0]->look(), DEVICE_ROW_PICKED);
    EXPECT_EQ(manager()->rows()[1]->look(), DEVICE_ROW_TAPPED);
    press("ir_press", "irId", "node_b_4");
    EXPECT_EQ(manager()->rows()[0]->look(), DEVICE_ROW_NORMAL);
    EXPECT_EQ(manager()->rows()[2]->look(), DEVICE_ROW_PICKED);
    finishFadeIn();
    const auto& rename = RenamePanelHandler::singleton();
    ASSERT_TRUE(rename->isActived());
    auto name = std::dynamic_pointer_cast<rt::TextField>(rename->getInstanceSurface("tfName"));
    // Two keys were pressed without closing the dialog in between, and it must hold the name of
    // the later one, since the rename below goes to that id.
    EXPECT_EQ(name->text(), "TV IR");
    name->setText("Bedroom IR");
    std::dynamic_pointer_cast<ButtonHandler>(rename->getComponent("btnConfirm"))->click();
    advance(0);
    EXPECT_EQ(lastSent().message.value("opcode", ""), "set_name");
    EXPECT_EQ(lastSent().message.value("id", ""), "node_b_4");
    EXPECT_EQ(lastSent().message.value("name", ""), "Bedroom IR");
    // A key of an offline node picks out nothing and leaves only the blue row.
    press("device_press", "deviceId", "node_off_4");
    // The look is the last character of the row's text, and 0 is the value of an untouched row.
    // Row 2 was orange until this key, which matched no row and still cleared it.
    EXPECT_EQ(shown(*manager())[2].back(), '0');
    EXPECT_EQ(manager()->rows()[1]->look(), DEVICE_ROW_TAPPED);
}

TEST_F(DeviceManagerPanelTest, ATapKeepsAnOrangeRowOrangeAndTurnsTheRestNormal) {
    logIn();
    open(*manager());
    press("device_press", "deviceId", "node_a_5");
    tapName(*manager(), 1);
    // Row 1 was picked out by a key, so tapping its name leaves it orange. Tapping row 0
    // afterwards clears it, since the exception covers only the row being tapped.
    EXPECT_EQ(manager()->rows()[1]->look(), DEVICE_ROW_PICKED);
    tapName(*manager(), 0);
    EXPECT_EQ(manager()->rows()[0]->look(), DEVICE_ROW_TAPPED);
    EXPECT_EQ(manager()->rows()[1]->look(), DEVICE_ROW_NORMAL);
}

TEST_F(DeviceManagerPanelTest, ANodeThatGoesOfflineMovesItsRelaysToTheOfflineList) {
    logIn();
    open(*manager());
    open(*offline());
    EXPECT_EQ(shown(*offline()), (std::vector<std::string>{"Garden|off|0"}));
    // The node record alone changes. Its relays keep their records, so the rows on both lists must
    // follow the node's offline flag.
    receive(node(NODE_A, {{"4", "node_a_4"}, {"5", "node_a_5"}}, true, GATEWAY, 2));
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    EXPECT_EQ(manager()->listedIds(), (std::vector<std::string>{"node_b_4"}));
    // The order is by device id again: node_a_4, node_a_5, node_off_4. Kitchen still has its
    // association, but the offline list shows the name without it.
    EXPECT_EQ(shown(*offline()), (std::vector<std::string>{"Kitchen|on|0", "Hall|off|0", "Garden|off|0"}));
    // Row 0 is on and row 2 is off, so equal colours show that this list does not colour by state.
    EXPECT_EQ(stateColor(*offline()->rows()[0]), stateColor(*offline()->rows()[2])) << "no colouring";
    // An IR controller never joins the offline list.
    receive(node(NODE_B, {{"4", "node_b_4"}}, true, GATEWAY, 2));
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    EXPECT_EQ(offline()->rows().size(), 3u);
    // With the IR controller's node gone as well, no online node of this gateway is left.
    EXPECT_TRUE(manager()->listedIds().empty());
}

}  // namespace
}  // namespace hovrel::testing
