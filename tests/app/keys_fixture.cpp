/*
 * Extends the installation with switch keys, a virtual switch and a socket, and adds helpers for
 * the key screens. logInWithKeys feeds keyRecords through installation, so both record sets end up
 * in one login. A test opens the router with openRouter, simulates key presses with press, and
 * examines the resulting panel through its switch picture and its device rows. The row helpers all
 * go through rowsOf, which advances the clock until the list is laid out.
 */
#include "keys_fixture.h"

#include "app/screens/keys/associate_device_row.h"
#include "app/screens/keys/keys_routes.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {

KeysScreenTest::KeysScreenTest() { installKeysRoutes(); }

ScreenTest::Json KeysScreenTest::relayAt(const std::string& id, const std::string& name, int slot, Json extra) {
    // The slot is written into `extra`, overriding a "deviceIdx" given there, and reaches the
    // record when namedRelay merges it.
    extra["deviceIdx"] = slot;
    return namedRelay(id, name, std::move(extra));
}

ScreenTest::Json KeysScreenTest::keyRecords() {
    // `slaves` maps a relay id to its stored value: the area key holds 1 for the lamp and 0 for
    // the curtain.
    auto key = [](const char* id, int type, const char* node, int slot, Json slaves) {
        return Json{{"accessorType", type}, {"id", id}, {"version", 1}, {"nodeMacAddr", node}, {"deviceIdx", slot}, {"slaves", std::move(slaves)}};
    };
    // Ids that the base installation also has, such as SWITCH, LAMP and IR_SWITCH, replace its
    // records there; the others are added. The curtain is not repeated, as the base record serves.
    return {
        nodeRecord(SWITCH, 0, {{"0", AREA_KEY}, {"1", SCENE_KEY}, {"4", LAMP}, {"5", FAN}}),
        key(AREA_KEY, 2, SWITCH, 0, {{LAMP, 1}, {CURTAIN, 0}, {GONE, 1}}),
        key(SCENE_KEY, 3, SWITCH, 1, {{FAN, 0}}),
        relayAt(LAMP, "Lamp", 4),
        relayAt(FAN, "Fan", 5),
        [] {
            Json node = nodeRecord(IR_SWITCH, 4, {{"0", IR_AREA_KEY}, {"4", IR_LIGHT}, {"5", HALL}, {"6", PORCH}});
            node["irLength"] = 2;
            return node;
        }(),
        key(IR_AREA_KEY, 2, IR_SWITCH, 0, Json::object()),
        relayAt(IR_LIGHT, "device_unknown", 4, {{"associateDevice", ""}}),
        relayAt(HALL, "Hall", 5),
        relayAt(PORCH, "Porch", 6, {{"associateDevice", LAMP}}),
        nodeRecord("node4", 5, {{"0", VS_ONE}, {"1", VS_TWO}}),
        relayAt(VS_ONE, "VS one", 0),
        relayAt(VS_TWO, "VS two", 1),
        nodeRecord("node5", 1, {{"4", SOCKET}}),
        relayAt(SOCKET, "Socket", 4),
    };
}

void KeysScreenTest::logInWithKeys(int type, const Json& extra) {
    Json records = keyRecords();
    // Appended after the key records, so a test's record wins when installation matches both by
    // the same id.
    for (const auto& record : extra) records.push_back(record);
    logInAs("owner", type, {GROUP}, installation(records),
            {{"nodes", {SWITCH, "node2", IR_SWITCH, "node4", "node5", "node9"}}});
}

void KeysScreenTest::openRouter() {
    // A failed assertion leaves this helper but not the calling test, which goes on without the
    // screen.
    ASSERT_TRUE(ScreenRoutes::open(&ScreenRoutes::nodeSetting));
    finishFadeIn();
}

void KeysScreenTest::press(const std::string& deviceId) {
    answer({{"opcode", "event"}, {"type", "device_press"}, {"deviceId", deviceId}});
    advance(0);
}

SwitchPicture KeysScreenTest::pictureOf(const PanelHandler& panel) {
    return SwitchPicture(std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface("sample")));
}

int KeysScreenTest::shownRelays(const SwitchPicture& picture) {
    int shown = 0;
    // The sub-picture is reached as the parent of its first key. One visible picture yields its
    // number; a second turns the result to -1, where it stays. With 2 and 3 visible, `shown` goes
    // from 2 to -1 and the method returns 0.
    for (int relays = 1; relays <= SwitchPicture::MAX_RELAYS; ++relays) {
        auto first = picture.relayKey(relays, 0);
        auto subPicture = first ? first->parent() : nullptr;
        if (subPicture && subPicture->visible()) shown = shown == 0 ? relays : -1;
    }
    return shown < 0 ? 0 : shown;
}

int KeysScreenTest::stateOf(const std::shared_ptr<rt::MovieClip>& button) {
    // -1 marks a missing button, so a comparison with a real state fails instead of the test
    // crashing.
    return button ? StateButtonHelper::getState(button) : -1;
}

std::string KeysScreenTest::textIn(const std::shared_ptr<rt::MovieClip>& button, const char* field) {
    return button ? textOf(*button, field) : "<none>";
}

std::vector<std::shared_ptr<rt::MovieClip>> KeysScreenTest::rowsOf(const PanelHandler& panel) {
    return listRows(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface("deviceList")));
}

std::vector<std::string> KeysScreenTest::rowIds(const std::vector<std::shared_ptr<rt::MovieClip>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(rowRelayId(*row));
    return ids;
}

std::shared_ptr<rt::MovieClip> KeysScreenTest::rowOf(const PanelHandler& panel, const std::string& relayId) {
    for (const auto& row : rowsOf(panel))
        if (rowRelayId(*row) == relayId) return row;
    return nullptr;
}

void KeysScreenTest::tapRowButton(const PanelHandler& panel, const std::string& relayId, const char* button) {
    const auto rows = rowsOf(panel);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rowRelayId(*rows[index]) != relayId) continue;
        // The index in `rows` is also the item's index in the list, because listRows collects from
        // 0 without gaps. The scroll is animated, so its full time must pass before the tap, or
        // the row would still be moving.
        ScrollPanelHelper::scrollItem(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface("deviceList")),
                                      static_cast<int>(index));
        advance(ScrollPanelHelper::SCROLL_EFFECT_MS);
        tapChild(*rows[index], button);
        return;
    }
    // Reports the missing row without ending the test.
    ADD_FAILURE() << "no row of " << relayId;
}

void KeysScreenTest::tapInPanel(const PanelHandler& panel, const char* instance) { tapNode(*panel.getInstanceSurface(instance)); }

}  // namespace hovrel::testing
