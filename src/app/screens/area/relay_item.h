#pragma once

#include "app/screens/area/area_item.h"

#include <memory>

namespace hovrel {

class Node;
class Relay;

// An item that shows one relay and its node (a switch or a curtain): it keeps
// the cached relay, and on an update of that relay or of its node it shows
// the relay again (`showRelay`), loads the node to show it again
// (`showNode`) and sets its `scheduleIcon` from the relay's valid schedule.
class RelayItem : public AreaItem {
public:
    const std::shared_ptr<Relay>& relay() const { return _relay; }

protected:
    RelayItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay);

    // Everything once, when the item is made.
    void showAll(const Node& node);
    virtual void showRelay() = 0;
    virtual void showNode(const Node& node) = 0;

    void onRecordUpdate(const AccessorObjectPtr& record) final;

private:
    void showScheduleMark();

    std::shared_ptr<Relay> _relay;
};

}  // namespace hovrel
