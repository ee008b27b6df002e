/*
 * Ties an area item to record updates: `listen` subscribes, each published record goes to
 * `onRecordUpdate`, and destruction unsubscribes.
 */
#include "app/screens/area/area_item.h"

#include "runtime/display/movie_clip.h"

#include <utility>

namespace hovrel {

AreaItem::AreaItem(std::shared_ptr<rt::MovieClip> clip) : _clip(std::move(clip)) {}

AreaItem::~AreaItem() { uninstall(); }

// Needs an item already owned by a shared pointer; called from a constructor, the weak pointer
// would be empty and updates would be dropped.
void AreaItem::listen() {
    std::weak_ptr<AreaItem> weak = weak_from_this();
    _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = weak.lock();
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (self && record && *record) self->onRecordUpdate(*record);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void AreaItem::uninstall() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    // Resetting makes a second call harmless, such as the destructor's.
    _onUpdate.reset();
}

std::shared_ptr<rt::MovieClip> childClip(const rt::MovieClip& clip, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(name));
}

}  // namespace hovrel
