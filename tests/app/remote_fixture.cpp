/*
 * Sets up a logged-in gateway with IR devices for the remote control tests, and a pad whose keys
 * are made by RemoterButtonFactory. logIn comes first, and the record with the id REMOTER must be
 * in the cache before openPad, which fills instances, pad and host. key, updatePad and clearPad
 * work on what openPad leaves behind. The pointer helpers advance the clock until a gesture has
 * been delivered, and the last helpers find requests, answer them or send events as the server.
 */
#include "remote_fixture.h"

#include "app/managers/configure_manager.h"
#include "app/objects/remoter.h"
#include "app/screens/remote/remote_routes.h"
#include "app/screens/remote/remoter_button_factory.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel::testing {
RemoteTest::Json RemoteTest::irRecord(const std::string& id, const std::string& name, Json codes, int version) {
    return {{"accessorType", 5}, {"id", id}, {"version", version}, {"name", name}, {"codes", std::move(codes)}};
}

RemoteTest::Json RemoteTest::remoterRecord(int type, Json extra, int version) {
    Json record = {{"accessorType", 213}, {"id", REMOTER}, {"version", version}, {"name", "Remote"},
                   {"remoterType", type}};
    // The extra members are applied last, so a test can replace the defaults, even the id or the
    // name.
    record.update(extra);
    return record;
}

RemoteTest::Json RemoteTest::installation() {
    // ir_node belongs to this gateway and holds IR_A and IR_B, while foreign_node names another
    // gateway, although logIn lists both as nodes. Code that must tell the two apart has to look
    // at gatewayMacAddr. Only IR_A has codes, and 6 is missing from them.
    return {
        {{"accessorType", 128}, {"id", "ir_node"}, {"version", 1}, {"gatewayMacAddr", GATEWAY},
         {"devices", {{"4", IR_A}, {"5", IR_B}}}},
        {{"accessorType", 128}, {"id", "foreign_node"}, {"version", 1}, {"gatewayMacAddr", "other_gateway"},
         {"devices", {{"4", FOREIGN_IR}}}},
        irRecord(IR_A, "Living IR", {0, 1, 2, 3, 4, 5, 7}),
        irRecord(IR_B, "Bedroom IR", Json::array()),
        irRecord(FOREIGN_IR, "Neighbour IR", Json::array()),
    };
}

void RemoteTest::logIn(Json records) {
    installRemoteRoutes();
    Json all = installation();
    for (auto& record : records) all.push_back(std::move(record));
    logInAs("ovane", 1, Json::array(), all, {{"nodes", {"ir_node", "foreign_node"}}});
}

std::shared_ptr<rt::MovieClip> RemoteTest::openPad() {
    auto remoter = AccessorFactory::singleton().loadFromCacheAs<Remoter>(REMOTER);
    // Failures here are thrown because openPad returns a value, and the ASSERT macros of
    // GoogleTest work only in functions that return void.
    if (!remoter) throw std::logic_error("RemoteTest: no cached remote control");
    const auto& configuration = ConfigureManager::singleton();
    // The remote control's type selects the entry under remoters. The result is dereferenced at
    // once, so the configuration must have an entry for that type.
    instances = *configuration.getObject({"remoters", remoter->remoterType(), "instances"});
    const std::string className = "Remoter" + *configuration.getString({"remoters", remoter->remoterType(), "instanceName"});
    pad = AssetHelper::makeMovieClipInternel(className)->clip();
    if (!pad) throw std::logic_error("RemoteTest: no pad " + className);
    host = makePanel("Panel");
    host->start();
    finishFadeIn();
    pad->setX(-320);
    pad->setY(-360);
    host->panel()->addChild(pad);
    for (const auto& [name, entry] : instances.items()) RemoterButtonFactory::make(key(name), instances, name, remoter);
    // A favourites list on the pad is sorted with a delay, so the pad is returned only after that
    // has passed. updatePad waits for the same reason.
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    return pad;
}

std::shared_ptr<rt::MovieClip> RemoteTest::key(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(pad->getChildByName(name));
}

void RemoteTest::updatePad() {
    // The record is taken from the cache again, so the keys are updated from the one cached now
    // and not from the one openPad used.
    auto remoter = AccessorFactory::singleton().loadFromCacheAs<Remoter>(REMOTER);
    for (const auto& [name, entry] : instances.items()) RemoterButtonFactory::update(key(name), instances, name, remoter);
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
}

void RemoteTest::clearPad() {
    for (const auto& [name, entry] : instances.items()) RemoterButtonFactory::clear(key(name));
}

void RemoteTest::tapNode(const rt::DisplayObject& node) {
    pointer.tap(node);
    advance(TAP_DELIVERY_MS);
}

void RemoteTest::doubleTapNode(const rt::DisplayObject& node) {
    pointer.tap(node);
    // Only 50 ms pass between the taps, without the wait for TAP_DELIVERY_MS, so that they are
    // taken as one double tap and not as two single ones.
    advance(50);
    pointer.tap(node);
    advance(TAP_DELIVERY_MS);
}

void RemoteTest::pressNode(const rt::DisplayObject& node) {
    pointer.press(node);
    // The pointer stays down for PRESS_MS to make a long press. The release is at a fixed point
    // and not on the node.
    advance(PRESS_MS);
    pointer.release({0, 0});
    advance(TAP_DELIVERY_MS);
}

// Matches keep the order of sending, so the last one is the newest, which answerNewest relies on.
// A message without an opcode is treated as having an empty one.
std::vector<ApiRequest> RemoteTest::requestsOf(const std::string& opcode) {
    std::vector<ApiRequest> found;
    for (auto& request : sent())
        if (request.message.value("opcode", "") == opcode) found.push_back(std::move(request));
    return found;
}

void RemoteTest::answerNewest(const std::string& opcode, int ret, Json objects) {
    const auto requests = requestsOf(opcode);
    if (requests.empty()) throw std::logic_error("RemoteTest: no request " + opcode);
    // The answer is tied to its request by seq. Answered requests are still found by requestsOf,
    // so a test that answers twice must have a new request sent in between.
    answerResult(requests.back().message["seq"].get<int>(), ret, {{"objects", std::move(objects)}});
    advance(50);
}

void RemoteTest::serverEvent(const std::string& type, Json fields) {
    Json event = {{"opcode", "event"}, {"type", type}};
    // The given fields are applied after opcode and type, so they can add members or replace these
    // two.
    event.update(fields);
    answer(event);
    advance(50);
}

std::string RemoteTest::textIn(const PanelHandler& panel, const std::string& name) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(name));
    return field ? field->text() : "<none>";
}

}  // namespace hovrel::testing
