#include "app/screens/home/mobile_group_on_state.h"

#include "app/objects/mobile_group.h"
#include "app/objects/relay.h"
#include "framework/ao/accessor_factory.h"

namespace hovrel {

MobileGroupOnState MobileGroupOnState::count(const MobileGroup& group) {
    MobileGroupOnState counted;
    const auto& cache = AccessorFactory::singleton();
    for (const auto& member : group.slaves()) {
        ++counted.total;
        auto relay = cache.loadFromCacheAs<Relay>(member.key);
        if (relay && relay->value() == 1) ++counted.on;
    }
    return counted;
}

int MobileGroupOnState::state() const {
    if (total > 0 && on == total) return ALL_ON;
    return on > 0 ? SOME_ON : NONE_ON;
}

}  // namespace hovrel
