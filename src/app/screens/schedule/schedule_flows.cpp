/*
 * Takes stored schedules to the editors through two callbacks: the relay or scene is loaded first,
 * then its schedule records together, and the editor starts once they are there. Both flows share
 * loadSchedules and ScheduleEntries but read the records and send the result differently. The
 * callback given to an editor keeps just the id, so a confirmation sends the editor's values
 * without using the loaded objects.
 */
#include "app/screens/schedule/schedule_flows.h"

#include "app/managers/api.h"
#include "app/objects/mobile_scene.h"
#include "app/objects/relay.h"
#include "app/objects/schedule.h"
#include "app/screens/schedule/schedule_entries.h"
#include "app/screens/schedule/schedule_relay_panel_handler.h"
#include "app/screens/schedule/schedule_scene_panel_handler.h"
#include "framework/ao/accessor_factory.h"

#include <functional>
#include <memory>
#include <vector>

namespace hovrel {
namespace {

// Loads the schedules of `ids` at once and hands on those that are Schedule records.
void loadSchedules(const std::vector<std::string>& ids, std::function<void(const std::vector<std::shared_ptr<Schedule>>&)> cb) {
    AccessorFactory::singleton().multiload(ids, [cb = std::move(cb)](const std::vector<AccessorObjectPtr>& records) {
        std::vector<std::shared_ptr<Schedule>> schedules;
        // A record that is absent or of another type goes in as a null pointer, so the list keeps
        // its length; ScheduleEntries skips the nulls.
        for (const auto& record : records) schedules.push_back(std::dynamic_pointer_cast<Schedule>(record));
        cb(schedules);
    });
}

// An empty clock becomes an object without fields, from which the editor takes nothing, so that
// entry starts at the phone's present time.
rt::Json fieldsOf(const std::optional<WallClock>& clock) { return clock ? clock->json() : rt::Json::object(); }

}  // namespace

void openRelaySchedule(const std::string& relayId) {
    AccessorFactory::singleton().loadAs<Relay>(relayId, [](const std::shared_ptr<Relay>& relay) {
        if (!relay) return;
        // The relay is captured because its id and its overall enable are read only when the
        // records arrive.
        loadSchedules(relay->schedules(), [relay](const std::vector<std::shared_ptr<Schedule>>& records) {
            // The editor converts back with gatewayZoneHours too, so under an unchanged zone an
            // unedited time returns to the same minute. Its seconds are lost: 08:00:45 goes back
            // as 08:00:00.
            const ScheduleEntries entries = ScheduleEntries::ofRelay(records, gatewayZoneHours());
            ScheduleRelayPanelHandler::Callback cbSuccess = [id = relay->id()](bool enable, bool enableOpen, bool enableClose,
                                                                              std::int32_t openSeconds, std::int32_t closeSeconds,
                                                                              int loop) {
                Api::setSchedule(enable, enableOpen, openSeconds, loop, id, 1);
                // An entry that had no record is sent as well, with the time the editor showed and
                // its own enable, which is false unless tapped.
                Api::setSchedule(enable, enableClose, closeSeconds, loop, id, 0);
            };
            ScheduleRelayPanelHandler::singleton()->start({{"enable", relay->isScheduleValid()},
                                                           {"enableOpen", entries.enableOpen},
                                                           {"enableClose", entries.enableClose},
                                                           {"loop", entries.loop},
                                                           {"open", fieldsOf(entries.open)},
                                                           {"close", fieldsOf(entries.close)},
                                                           {"cbSuccess", cbSuccess}});
        });
    });
}

void openSceneSchedule(const std::string& sceneId) {
    AccessorFactory::singleton().loadAs<MobileScene>(sceneId, [](const std::shared_ptr<MobileScene>& scene) {
        if (!scene) return;
        loadSchedules(scene->schedules(), [scene](const std::vector<std::shared_ptr<Schedule>>& records) {
            const ScheduleEntries entries = ScheduleEntries::ofScene(records, gatewayZoneHours());
            ScheduleScenePanelHandler::Callback cbSuccess = [id = scene->id()](bool enable, std::int32_t seconds, int loop) {
                // The scene editor has a single toggle, so the entry itself goes out as valid and
                // switching off is carried by `enable`.
                Api::setSchedule(enable, true, seconds, loop, id, 1);
            };
            ScheduleScenePanelHandler::singleton()->start({{"enable", scene->isScheduleValid()},
                                                           {"loop", entries.loop},
                                                           {"open", fieldsOf(entries.open)},
                                                           {"cbSuccess", cbSuccess}});
        });
    });
}

}  // namespace hovrel
