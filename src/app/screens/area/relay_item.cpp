/*
 * Redraws a relay's item when a matching record update arrives. The relay parts are drawn at once
 * from the kept relay, whereas the node is not kept and is loaded anew for each redraw.
 */
#include "app/screens/area/relay_item.h"

#include "app/objects/accessor_wrapper.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"

#include <utility>

namespace hovrel {

RelayItem::RelayItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay)
    : AreaItem(std::move(clip)), _relay(std::move(relay)) {
    // The two states are set up here so that showScheduleMark() can later choose between them.
    StateHelper::make(childClip(*this->clip(), "scheduleIcon"), {"", ""});
}

// Calls pure virtual methods, so it can only run once the derived item is fully constructed, not
// from this class's constructor.
void RelayItem::showAll(const Node& node) {
    showRelay();
    showNode(node);
    showScheduleMark();
}

void RelayItem::showScheduleMark() { StateHelper::state(childClip(*clip(), "scheduleIcon"), _relay->isScheduleValid() ? 1 : 0); }

void RelayItem::onRecordUpdate(const AccessorObjectPtr& record) {
    const auto type = record->accessorType();
    const bool ownNode = type == AccessorWrapper::ACCESSOR_TYPE_NODE && record->id() == _relay->nodeMacAddr();
    const bool ownRelay = type == AccessorWrapper::ACCESSOR_TYPE_RELAY && record->id() == _relay->id();
    if (!ownNode && !ownRelay) return;
    showRelay();
    // The load may finish after the item is gone; the weak pointer keeps the callback from
    // prolonging its life or touching a dead item.
    std::weak_ptr<AreaItem> weak = weak_from_this();
    AccessorFactory::singleton().loadAs<Node>(_relay->nodeMacAddr(), [weak](const std::shared_ptr<Node>& node) {
        auto self = std::static_pointer_cast<RelayItem>(weak.lock());
        if (self && node) self->showNode(*node);
    });
    showScheduleMark();
}

}  // namespace hovrel
