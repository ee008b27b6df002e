#pragma once

#include "runtime/fetch/url_fetcher.h"
#include "runtime/qt/on_demand/on_demand_module.h"

#include <memory>

namespace rt::qt {

// Fetches through the on-demand module's fetcher, made at the first fetch, so
// that the module is loaded then. Without the module every fetch fails with a
// Network error, on a later turn as any fetch does.
class OnDemandUrlFetcher final : public UrlFetcher {
public:
    explicit OnDemandUrlFetcher(std::size_t maxBytes = MAX_BYTES, OnDemandSource services = onDemandServices)
        : _maxBytes(maxBytes), _services(services) {}

    std::unique_ptr<PendingFetch> fetch(const std::string& url, Completion completion) override;

private:
    std::size_t _maxBytes;
    OnDemandSource _services;
    std::unique_ptr<UrlFetcher> _fetcher;
    bool _tried = false;
};

}  // namespace rt::qt
