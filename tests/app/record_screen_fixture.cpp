/*
 * Builds the JSON records that the record screens read, and turns the lists they show back into
 * plain strings for comparison. Both row readers first advance the clock by LAYOUT_MS, so reading
 * rows also moves test time on. The constructor puts the device in zone -5 while serverAt works in
 * zone 8, so a screen that used the phone's zone would show other times than the tests expect.
 */
#include "record_screen_fixture.h"

#include "app/managers/utility.h"
#include "app/screens/logs/text_item_handler.h"
#include "framework/ui/scroll/scroll_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <chrono>

namespace hovrel::testing {

namespace {

// Long enough for a list's pending layout (one slice) or sort (100 ms).
constexpr double LAYOUT_MS = ScrollPanelHelper::SORT_DELAY_MS + 50;

}  // namespace

RecordScreenTest::RecordScreenTest() {
    // The screens show the gateway's clock, whatever the phone's own zone.
    Utility::setDeviceTimeZone(Utility::fixedTimeZone(-5));
}

std::int64_t RecordScreenTest::serverAt(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const auto wall = sys_seconds{date} + hours{hour} + minutes{minute} + seconds{second};
    // The wall time is counted as if it were UTC and then moved back 8 hours: 1970-01-01 08:00:00
    // gives 0, and 07:00:00 gives -3600.
    return wall.time_since_epoch().count() - 8 * 3600;
}

ScreenTest::Json RecordScreenTest::node(const std::string& id, const std::string& name) {
    return {{"accessorType", 128}, {"id", id}, {"version", 1}, {"name", name}};
}

ScreenTest::Json RecordScreenTest::alarm(const std::string& id, const std::vector<std::string>& hits, int version) {
    return {{"accessorType", 218}, {"id", id}, {"version", version}, {"alarms", hits}};
}

ScreenTest::Json RecordScreenTest::hit(const std::string& id, const std::string& nodeId, std::int64_t time) {
    return {{"accessorType", 217}, {"id", id}, {"version", 1}, {"nodeId", nodeId}, {"time", time}};
}

// The record is taken by value, so the caller's copy stays as it was and one base record can give
// several variants.
ScreenTest::Json RecordScreenTest::with(Json record, const Json& changes) {
    record.update(changes);
    return record;
}

std::vector<std::string> RecordScreenTest::rowsOf(const ScrollHandler& list) {
    advance(LAYOUT_MS);
    std::vector<std::string> rows;
    for (const auto& item : list.items()) {
        const auto* row = dynamic_cast<const TextItemHandler*>(item.get());
        // Items that are not text rows are left out of the result, not returned as blanks.
        if (!row) continue;
        const auto& texts = row->texts();
        // Only a day header has a tfDate text. An entry must have both tfTime and tfName, as at()
        // throws on a missing key.
        if (texts.count("tfDate")) {
            rows.push_back("= " + texts.at("tfDate"));
        } else {
            rows.push_back(texts.at("tfTime") + " " + texts.at("tfName"));
        }
    }
    return rows;
}

std::vector<std::string> RecordScreenTest::panelRows(const std::shared_ptr<rt::DisplayObjectContainer>& list,
                                                     const std::vector<const char*>& fields) {
    advance(LAYOUT_MS);
    std::vector<std::string> rows;
    for (int i = 0;; ++i) {
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
        // The list's length is never asked for: the first index without a MovieClip ends the walk.
        if (!row) return rows;
        std::string text;
        for (const char* field : fields) {
            auto shown = std::dynamic_pointer_cast<rt::TextField>(row->getChildByName(field));
            // The separator depends on the text so far, not on the field's position: an empty
            // first field followed by "b" gives "b", not " | b".
            text += (text.empty() ? "" : " | ") + (shown ? shown->text() : std::string("<none>"));
        }
        rows.push_back(text);
    }
}

}  // namespace hovrel::testing
