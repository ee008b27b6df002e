#include "framework/ui/bundle_publisher.h"

#include <algorithm>

namespace hovrel {

void BundlePublisher::install(const Callback& callback) {
    if (!callback) return;
    uninstall(callback);
    _callbacks.push_back(callback);
}

void BundlePublisher::uninstall(const Callback& callback) { std::erase(_callbacks, callback); }

bool BundlePublisher::publish() const {
    if (_callbacks.empty()) return true;
    // A copy: the callback may change the list (a panel closing itself).
    const Callback top = _callbacks.back();
    return (*top)();
}

}  // namespace hovrel
