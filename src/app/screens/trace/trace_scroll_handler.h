#pragma once

#include "app/screens/logs/day_grouped_scroll_handler.h"
#include "app/screens/logs/day_header_item_handler.h"

namespace hovrel {

// The day header of family status is the shared day header row.
using TraceTimeItemHandler = DayHeaderItemHandler;

// The family status list: the stays of the current gateway's IRStandOvers by
// day. Live (`current`), it builds at each activation and at each update of
// an IRStandOvers record while active; held still (`history`), it keeps
// what it shows until a tab is tapped again.
class TraceScrollHandler : public DayGroupedScrollHandler {
public:
    static constexpr const char* TASK_KEY = "trace_scroll_handler";

    explicit TraceScrollHandler(std::string instance);

    // Builds, and stays live.
    void current();
    // Builds, then holds the list still.
    void history();
    bool locked() const { return _locked; }

protected:
    std::string containerId() const override;
    std::vector<std::string> entryIds(const AccessorObject& container) const override;
    std::optional<Entry> entryOf(const AccessorObject& record) const override;
    std::shared_ptr<ScrollItemHandler> makeEntryRow(const AccessorObject& record, const Node& node,
                                                    std::int64_t wallSeconds) const override;
    bool rebuildsOn(const AccessorObject& updated) const override;
    bool buildsNow() const override { return !_locked; }

private:
    bool _locked = false;
};

}  // namespace hovrel
