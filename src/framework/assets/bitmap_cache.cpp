/*
 * Looks up bitmap data by class name and calls make only for a name it does not hold. A null
 * result is not kept, so that name is tried again.
 */
#include "framework/assets/bitmap_cache.h"

#include "framework/misc/process_state.h"

namespace hovrel {

BitmapCache::BitmapCache() : _entries(std::make_shared<std::map<std::string, Data>>()) {
    // The closure shares the map, so it stays valid even after the cache is gone.
    registerProcessStateReset([entries = _entries] { entries->clear(); });
}

BitmapCache::Data BitmapCache::obtain(const std::string& className, const std::function<Data()>& make) {
    auto found = _entries->find(className);
    if (found != _entries->end()) return found->second;
    Data data = make();
    if (data) _entries->emplace(className, data);
    return data;
}

}  // namespace hovrel
