#pragma once

#include "app/screens/schedule/schedule_time.h"

#include <memory>
#include <optional>
#include <vector>

namespace hovrel {

class Schedule;

// What the schedule flows read from a relay's or a scene's Schedule records,
// walked in list order (records that could not be had are skipped): each
// record sets the loop, so the last one gives it.
struct ScheduleEntries {
    // A relay: a record of value 1 is the on entry, any other the off entry;
    // the last of each kind gives that entry's wall-clock fields and enable.
    std::optional<WallClock> open;
    std::optional<WallClock> close;
    bool enableOpen = false;
    bool enableClose = false;
    int loop = 0;

    static ScheduleEntries ofRelay(const std::vector<std::shared_ptr<Schedule>>& records, int zoneHours);
    // A scene: every record, whatever its value, is its one entry ("open").
    static ScheduleEntries ofScene(const std::vector<std::shared_ptr<Schedule>>& records, int zoneHours);
};

}  // namespace hovrel
