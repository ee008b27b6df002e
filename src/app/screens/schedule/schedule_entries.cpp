/*
 * Folds Schedule records into the starting values of an editor, turning stored seconds into
 * wall-clock fields of the given zone; an entry without a record stays empty.
 */
#include "app/screens/schedule/schedule_entries.h"

#include "app/objects/schedule.h"

namespace hovrel {

ScheduleEntries ScheduleEntries::ofRelay(const std::vector<std::shared_ptr<Schedule>>& records, int zoneHours) {
    ScheduleEntries entries;
    for (const auto& record : records) {
        if (!record) continue;
        const WallClock clock = WallClock::of(record->time(), zoneHours);
        // With records of values 1, 0 and 1, open comes from the third and close from the second.
        if (record->value() == 1) {
            entries.open = clock;
            entries.enableOpen = record->valid();
        } else {
            entries.close = clock;
            entries.enableClose = record->valid();
        }
        entries.loop = record->loop();
    }
    return entries;
}

ScheduleEntries ScheduleEntries::ofScene(const std::vector<std::shared_ptr<Schedule>>& records, int zoneHours) {
    ScheduleEntries entries;
    for (const auto& record : records) {
        if (!record) continue;
        // The record's valid flag is not read, so enableOpen stays false for a scene.
        entries.open = WallClock::of(record->time(), zoneHours);
        entries.loop = record->loop();
    }
    return entries;
}

}  // namespace hovrel
