#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/task/task_key.h"
#include "framework/ui/scroll/scroll_handler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class AccessorObject;
class Node;

// A list of dated entries under day headers (DayGroupedOrder), built from a
// container record that lists the entries' ids; each entry names the Node
// whose name its row shows. A build takes a new LatestTask token of the
// list's key and empties the list at once, then loads the container, each
// entry and each entry's node; a header row is added when the first entry
// of its day arrives, an entry row when its node is in. Callbacks of an
// older build do nothing, so rows of two builds never mix. While active the
// list listens for record updates and rebuilds on those its subclass names.
class DayGroupedScrollHandler : public ScrollHandler {
public:
    struct Entry {
        std::string nodeId;
        std::int64_t time = 0;  // server seconds
    };

    ~DayGroupedScrollHandler() override;

    void build();

    void onActive() override;
    void onDeactive() override;

protected:
    DayGroupedScrollHandler(std::string instance, TaskKey taskKey);

    // The id of the container record ("" loads nothing).
    virtual std::string containerId() const = 0;
    // The entry ids of a loaded container (nothing for a record of another kind).
    virtual std::vector<std::string> entryIds(const AccessorObject& container) const = 0;
    // The node and time of a loaded entry (nothing for a record of another kind).
    virtual std::optional<Entry> entryOf(const AccessorObject& record) const = 0;
    // The row of an entry whose node is in, at `wallSeconds` on the gateway's clock.
    virtual std::shared_ptr<ScrollItemHandler> makeEntryRow(const AccessorObject& record, const Node& node,
                                                            std::int64_t wallSeconds) const = 0;
    // Whether an update of this record rebuilds the list.
    virtual bool rebuildsOn(const AccessorObject& updated) const = 0;
    // Whether an activation or an update builds (false holds the list still).
    virtual bool buildsNow() const { return true; }

private:
    struct Build;
    void addEntry(const std::shared_ptr<Build>& build, const std::shared_ptr<AccessorObject>& record);
    void addRow(const std::shared_ptr<ScrollItemHandler>& row);
    void onUpdate(const GameMessage& message);
    std::weak_ptr<DayGroupedScrollHandler> weakSelf();

    TaskKey _taskKey;
    MessageCallback _onUpdate;
};

}  // namespace hovrel
