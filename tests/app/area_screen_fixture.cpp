/*
 * Supplies the area screen tests with JSON records, list readers and timed pointer gestures. The
 * record builders fill in defaults that a test can override, the readers turn laid-out lists and
 * drawn frames into plain values, and the gestures move the test clock far enough for the screen
 * to react before they return.
 */
#include "area_screen_fixture.h"

#include "app/screens/area/area_routes.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel::testing {

AreaScreenTest::AreaScreenTest() { installAreaRoutes(); }

// The id doubles as nodeMacAddr, so a device record belongs to this node when its nodeId equals
// this id.
ScreenTest::Json AreaScreenTest::nodeRecord(const std::string& id, int definition, bool offline, int version) {
    return {{"accessorType", 128}, {"id", id},           {"version", version}, {"gatewayMacAddr", GATEWAY},
            {"nodeMacAddr", id},   {"definition", definition}, {"offline", offline}};
}

ScreenTest::Json AreaScreenTest::deviceRecord(const std::string& id, const std::string& nodeId, const std::string& name,
                                              int value, Json extra) {
    Json record = {{"accessorType", 1}, {"id", id},       {"version", 1},    {"gatewayMacAddr", GATEWAY},
                   {"nodeMacAddr", nodeId}, {"name", name}, {"value", value}};
    // The merge comes last, so a key in `extra` replaces the default: {"version": 2} turns version
    // 1 into 2. New keys are added.
    record.update(extra);
    return record;
}

ScreenTest::Json AreaScreenTest::sceneRecord(const std::string& id, const std::string& name, Json extra) {
    Json record = {{"accessorType", 199}, {"id", id}, {"version", 1}, {"name", name}, {"groupId", "living"}};
    record.update(extra);
    return record;
}

ScreenTest::Json AreaScreenTest::remoterRecord(const std::string& id, const std::string& name, int type, Json extra) {
    Json record = {{"accessorType", 213}, {"id", id}, {"version", 1}, {"name", name}, {"remoterType", type}};
    record.update(extra);
    return record;
}

std::vector<std::shared_ptr<rt::MovieClip>> AreaScreenTest::itemsOf(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    // The list is sorted after a delay, so the order is read only once that delay has passed, with
    // 20 ms to spare.
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    for (int i = 0;; ++i) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
        // The first index without a movie clip ends the reading, be it the end of the list or an
        // item of another type.
        if (!item) return found;
        found.push_back(item);
    }
}

std::shared_ptr<rt::MovieClip> AreaScreenTest::child(const rt::MovieClip& clip, const char* name) {
    // Gives null when there is no such child or when it is not a movie clip.
    return std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(name));
}

// Frames count from 1 and integer division joins each pair: frames 1 and 2 give 0, frames 3 and 4
// give 1.
int AreaScreenTest::stateOf(const rt::MovieClip& clip) { return (clip.currentFrame() - 1) / 2; }

void AreaScreenTest::tapOn(const rt::DisplayObject& node) {
    pointer.tap(node);
    advance(TAP_DELIVERY_MS);
}

void AreaScreenTest::doubleTapOn(const rt::DisplayObject& node) {
    pointer.tap(node);
    // The short gap keeps the taps close together; the wait for delivery comes only after the
    // second.
    advance(50);
    pointer.tap(node);
    advance(TAP_DELIVERY_MS);
}

void AreaScreenTest::pressOn(const rt::DisplayObject& node) {
    pointer.press(node);
    advance(PRESS_MS);
    // The release is at the origin, not at the node, so it is the holding time that makes the
    // press.
    pointer.release({0, 0});
    advance(TAP_DELIVERY_MS);
}

}  // namespace hovrel::testing
