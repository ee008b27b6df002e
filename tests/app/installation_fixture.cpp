/*
 * Supplies tests with a ready-made installation and with the means to look at and tap its screens.
 * The constructor installs the compose, menu and schedule routes; a derived fixture adds the
 * routes of further screens in its own constructor. logInWithInstallation builds the record set
 * with installation and hands it to logInAs with the group and node ids. A test then drives the
 * screens through tapNode, reads them with listRows, childClip and textOf, and checks the traffic
 * with requestsOf. Tapping and listing both move the test's clock.
 */
#include "installation_fixture.h"

#include "app/screens/compose/compose_routes.h"
#include "app/screens/menus/menu_routes.h"
#include "app/screens/schedule/schedule_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel::testing {

namespace {

constexpr double TAP_DELIVERY_MS = 250;

}  // namespace

InstallationTest::InstallationTest() {
    installComposeRoutes();
    installMenuRoutes();
    installScheduleRoutes();
}

ScreenTest::Json InstallationTest::nodeRecord(const std::string& id, int definition, Json devices, const std::string& gateway) {
    return {{"accessorType", 128}, {"id", id},           {"version", 1},
            {"definition", definition}, {"gatewayMacAddr", gateway}, {"devices", std::move(devices)}};
}

// The node address is the part of the id before the first underscore: "node1_4" gives "node1". An
// id without an underscore is used whole, since substr then gets npos as its length. `extra` is
// merged last and so wins over the name and the address.
ScreenTest::Json InstallationTest::namedRelay(const std::string& id, const std::string& name, Json extra) {
    Json record = relayRecord(id, 0);
    record["name"] = name;
    record["nodeMacAddr"] = id.substr(0, id.find('_'));
    record.update(extra);
    return record;
}

ScreenTest::Json InstallationTest::installation(const Json& extra) {
    Json records = {
        nodeRecord(SWITCH, 0, {{"0", "node1_0"}, {"4", LAMP}, {"5", FAN}}),
        nodeRecord("node2", 2, {{"4", CURTAIN}}),
        nodeRecord("node3", 4, {{"4", IR_LIGHT}}),
        nodeRecord("node9", 0, {{"4", FOREIGN}}, "another gateway"),
        {{"accessorType", 2}, {"id", "node1_0"}, {"version", 1}, {"slaves", Json::object()}},
        namedRelay(LAMP, "Lamp"),
        namedRelay(FAN, "Fan"),
        namedRelay(CURTAIN, "Curtain"),
        namedRelay(IR_LIGHT, "device_unknown"),
        namedRelay(FOREIGN, "Foreign"),
        groupRecord(GROUP, {{FAN, 1}, {LAMP, 0}}, {{"name", "Living"}, {"curtains", {CURTAIN}}, {"scenes", {SCENE}}, {"remoters", {TV, AIR}}}),
        {{"accessorType", 199}, {"id", SCENE}, {"version", 1}, {"groupId", GROUP}, {"name", "Evening"},
         {"slaves", {FAN, LAMP}}, {"slaveValues", {1, 0}}, {"remoters", {TV}}, {"remoterKeys", {"btnPowerOff"}}},
        {{"accessorType", 213}, {"id", TV}, {"version", 1}, {"name", "TV"}, {"remoterType", 0},
         {"assciateIrs", {{"btnPowerOff", "ir1"}, {"btnNum1", "ir1"}}}},
        {{"accessorType", 213}, {"id", AIR}, {"version", 1}, {"name", "Air"}, {"remoterType", 2},
         {"assciateIrs", {{"btnPowerOff", "ir1"}}}, {"customs", {{"btnAir3", "air_custom"}}}},
        {{"accessorType", 216}, {"id", "air_custom"}, {"version", 1}, {"configure", {{"mode", 1}, {"temp", 24}, {"wind", 2}}}},
    };
    // A record of `extra` replaces the one with its id as a whole. Fields are not merged, so it
    // must carry everything the test needs. New ids are appended and take part in later matches:
    // of two extras with the same id, the last one stays.
    for (const auto& record : extra) {
        bool replaced = false;
        for (auto& existing : records)
            if (existing["id"] == record["id"]) {
                existing = record;
                replaced = true;
            }
        if (!replaced) records.push_back(record);
    }
    return records;
}

// The node list is fixed here. A fixture with further nodes, such as KeysScreenTest with "node4"
// and "node5", calls logInAs itself with its own list.
void InstallationTest::logInWithInstallation(int type, const Json& extra) {
    logInAs("owner", type, {GROUP}, installation(extra), {{"nodes", {SWITCH, "node2", "node3", "node9"}}});
}

std::vector<std::shared_ptr<rt::MovieClip>> InstallationTest::listRows(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    // Rows have their final order after the sort delay, so the clock goes 20 ms past it before
    // reading. The loop ends at the first index that yields no movie clip.
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    for (int i = 0;; ++i) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
        if (!item) return found;
        found.push_back(item);
    }
}

std::shared_ptr<rt::MovieClip> InstallationTest::childClip(const rt::DisplayObject& parent, const char* name) {
    const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&parent);
    return container ? std::dynamic_pointer_cast<rt::MovieClip>(container->getChildByName(name)) : nullptr;
}

std::string InstallationTest::textOf(const rt::DisplayObject& parent, const char* name) {
    const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&parent);
    auto field = container ? std::dynamic_pointer_cast<rt::TextField>(container->getChildByName(name)) : nullptr;
    return field ? field->text() : "<none>";
}

void InstallationTest::tapNode(const rt::DisplayObject& node) {
    pointer.tap(node);
    advance(TAP_DELIVERY_MS);
}

std::vector<ScreenTest::Json> InstallationTest::requestsOf(const std::string& opcode) {
    std::vector<Json> found;
    for (const auto& request : sent())
        if (request.message.value("opcode", "") == opcode) found.push_back(request.message);
    return found;
}

}  // namespace hovrel::testing
