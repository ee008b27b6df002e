#pragma once

#include "installation_fixture.h"

#include "app/screens/keys/switch_picture.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
class PanelHandler;
}

namespace hovrel::testing {

// Tests of the switch-key screens: the installation with group keys on the
// relay switch (an area key with a stored setting, a scene key) and on the IR
// switch, which has three relays, plus a virtual switch of two relays and a
// socket; the routes of the key screens installed.
class KeysScreenTest : public InstallationTest {
protected:
    static constexpr const char* AREA_KEY = "node1_0";
    static constexpr const char* SCENE_KEY = "node1_1";
    static constexpr const char* IR_SWITCH = "node3";
    static constexpr const char* IR_AREA_KEY = "node3_0";
    static constexpr const char* HALL = "node3_5";
    static constexpr const char* PORCH = "node3_6";  // remote-controls the lamp
    static constexpr const char* VS_ONE = "node4_0";
    static constexpr const char* VS_TWO = "node4_1";
    static constexpr const char* SOCKET = "node5_4";
    // A relay that the area key's setting names but that has no row.
    static constexpr const char* GONE = "node8_4";

    KeysScreenTest();

    static Json keyRecords();
    static Json relayAt(const std::string& id, const std::string& name, int slot, Json extra = Json::object());
    // Logs in with the key installation (`extra` replaces or adds records).
    void logInWithKeys(int type = 0, const Json& extra = Json::array());
    // Opens the switch-key screen through its route and lets it fade in.
    void openRouter();
    // The installation reports a press of `deviceId`'s key.
    void press(const std::string& deviceId);

    static SwitchPicture pictureOf(const PanelHandler& panel);
    // The shown sub-picture (1 to 4), 0 when none or several show.
    static int shownRelays(const SwitchPicture& picture);
    static int stateOf(const std::shared_ptr<rt::MovieClip>& button);
    static std::string textIn(const std::shared_ptr<rt::MovieClip>& button, const char* field);
    // The rows of `panel`'s list, laid out.
    std::vector<std::shared_ptr<rt::MovieClip>> rowsOf(const PanelHandler& panel);
    static std::vector<std::string> rowIds(const std::vector<std::shared_ptr<rt::MovieClip>>& rows);
    std::shared_ptr<rt::MovieClip> rowOf(const PanelHandler& panel, const std::string& relayId);
    // Scrolls `panel`'s list to the row of `relayId` and taps its `button`.
    void tapRowButton(const PanelHandler& panel, const std::string& relayId, const char* button);
    void tapInPanel(const PanelHandler& panel, const char* instance);
};

}  // namespace hovrel::testing
