#pragma once

#include "screen_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hovrel {
class ScrollHandler;
}

namespace hovrel::testing {

// Tests of the record screens (status, logs, alarm record, family status):
// the screen tests' login with helpers to make the records these screens
// read and to read back the rows they show.
class RecordScreenTest : public ScreenTest {
protected:
    RecordScreenTest();

    // The server seconds at which the gateway's clock (zone 8) reads this date and time.
    static std::int64_t serverAt(int year, unsigned month, unsigned day, int hour, int minute, int second = 0);

    static Json node(const std::string& id, const std::string& name);
    static Json alarm(const std::string& id, const std::vector<std::string>& hits, int version = 1);
    static Json hit(const std::string& id, const std::string& nodeId, std::int64_t time);
    // `record` with the members of `changes` set.
    static Json with(Json record, const Json& changes);

    // The rows of a day-grouped list after its layout, top first: "= date"
    // for a day header, "time name" for an entry.
    std::vector<std::string> rowsOf(const ScrollHandler& list);
    // The texts of a ScrollPanelHelper list's rows after its sort, top first:
    // the given fields joined by " | ".
    std::vector<std::string> panelRows(const std::shared_ptr<rt::DisplayObjectContainer>& list,
                                       const std::vector<const char*>& fields);
};

}  // namespace hovrel::testing
