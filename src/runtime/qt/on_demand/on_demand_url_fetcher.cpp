/*
 * Delays making the real fetcher until the first fetch, then passes fetches on to it, or answers
 * each with a deferred failure when there are no services.
 */
#include "runtime/qt/on_demand/on_demand_url_fetcher.h"

#include "runtime/loop.h"

namespace rt::qt {
namespace {

// A fetch that fails on the next turn, unless it is dropped first.
class FailedFetch final : public PendingFetch {
public:
    FailedFetch(const std::string& url, UrlFetcher::Completion completion) {
        // Held weakly, so that dropping the returned fetch ends the token and the deferred task,
        // which outlives it, stays silent.
        const std::weak_ptr<char> alive = _alive;
        Loop::current().defer([alive, url, completion = std::move(completion)] {
            if (alive.expired() || !completion) return;
            FetchResult result;
            result.error = FetchError{FetchErrorKind::Network, "cannot fetch " + url + ": no network access"};
            completion(std::move(result));
        });
    }

private:
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace

std::unique_ptr<PendingFetch> OnDemandUrlFetcher::fetch(const std::string& url, Completion completion) {
    if (!_tried) {
        // Set before the source is asked, so a failed attempt also counts and later fetches do not
        // ask again.
        _tried = true;
        if (const OnDemandServices* services = _services()) _fetcher = services->createUrlFetcher(_maxBytes);
    }
    if (_fetcher) return _fetcher->fetch(url, std::move(completion));
    return std::make_unique<FailedFetch>(url, std::move(completion));
}

}  // namespace rt::qt
