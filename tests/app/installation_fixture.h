#pragma once

#include "screen_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel::testing {

// Tests of the screens that compose and set up an installation: the screens'
// routes installed and a small installation behind the gateway: a two-relay
// switch, a curtain, an IR switch, a node of another gateway, one group with
// a scene and two remote controls (a TV with learned keys, an air conditioner
// with a preset).
class InstallationTest : public ScreenTest {
protected:
    static constexpr const char* SWITCH = "node1";
    static constexpr const char* LAMP = "node1_4";
    static constexpr const char* FAN = "node1_5";
    static constexpr const char* CURTAIN = "node2_4";
    static constexpr const char* IR_LIGHT = "node3_4";
    static constexpr const char* FOREIGN = "node9_4";
    static constexpr const char* GROUP = "group_living";
    static constexpr const char* SCENE = "scene_evening";
    static constexpr const char* TV = "remoter_tv";
    static constexpr const char* AIR = "remoter_air";

    InstallationTest();

    // The installation's records; `extra` replaces or adds records by id.
    static Json installation(const Json& extra = Json::array());
    static Json nodeRecord(const std::string& id, int definition, Json devices, const std::string& gateway = GATEWAY);
    static Json namedRelay(const std::string& id, const std::string& name, Json extra = Json::object());
    // Logs in as "owner" of `type` with the installation (and `extra`).
    void logInWithInstallation(int type = 0, const Json& extra = Json::array());

    // The items of a scroll list in their laid-out order, after its sort delay.
    std::vector<std::shared_ptr<rt::MovieClip>> listRows(const std::shared_ptr<rt::DisplayObjectContainer>& list);
    static std::shared_ptr<rt::MovieClip> childClip(const rt::DisplayObject& parent, const char* name);
    static std::string textOf(const rt::DisplayObject& parent, const char* name);
    // Taps a node with the pointer and lets the tap through.
    void tapNode(const rt::DisplayObject& node);
    void tapChild(const rt::DisplayObject& parent, const char* name) { tapNode(*childClip(parent, name)); }
    // The requests of `opcode` written so far.
    std::vector<Json> requestsOf(const std::string& opcode);
};

}  // namespace hovrel::testing
