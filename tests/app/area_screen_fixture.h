#pragma once

#include "screen_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel::testing {

// Tests of the area control screens: the screen fixture with the records of
// switches, curtains, scenes and remote controls, and readers of the lists.
class AreaScreenTest : public ScreenTest {
protected:
    static constexpr const char* OTHER_GATEWAY = "00:12:4B:00:0A:1B:2C:09";

    // The area screens' routes are set, as at start-up.
    AreaScreenTest();

    // A node of the gateway with `definition`, offline or not.
    static Json nodeRecord(const std::string& id, int definition, bool offline = false, int version = 1);
    // A relay of node `nodeId`, named and switched to `value`, of the gateway.
    static Json deviceRecord(const std::string& id, const std::string& nodeId, const std::string& name, int value,
                             Json extra = Json::object());
    static Json sceneRecord(const std::string& id, const std::string& name, Json extra = Json::object());
    static Json remoterRecord(const std::string& id, const std::string& name, int type, Json extra = Json::object());

    // The item clips of a list in their laid-out order, after the sort delay.
    std::vector<std::shared_ptr<rt::MovieClip>> itemsOf(const std::shared_ptr<rt::DisplayObjectContainer>& list);
    static std::shared_ptr<rt::MovieClip> child(const rt::MovieClip& clip, const char* name);
    // The frame-pair state of a drawn button or mark (frame 2s+1 or 2s+2 is state s).
    static int stateOf(const rt::MovieClip& clip);
    // Taps `node` and lets the tap through.
    void tapOn(const rt::DisplayObject& node);
    void doubleTapOn(const rt::DisplayObject& node);
    void pressOn(const rt::DisplayObject& node);
};

}  // namespace hovrel::testing
