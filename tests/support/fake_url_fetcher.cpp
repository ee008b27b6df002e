/*
 * Keeps each fetch in a waiting list until the test completes it or its owner drops the handle.
 * The fetcher owns the list, and handles refer to it and to their entry weakly, so either side may
 * go first. Both succeed() and fail() end in complete(), which removes the entry and then calls
 * its completion.
 */
#include "support/fake_url_fetcher.h"

#include <algorithm>

namespace rt::testing {

struct FakeUrlFetcher::Waiting {
    std::string url;
    Completion completion;
};

namespace {

using WaitingList = std::vector<std::shared_ptr<FakeUrlFetcher::Waiting>>;

class FakePendingFetch final : public PendingFetch {
public:
    FakePendingFetch(std::weak_ptr<WaitingList> list, std::weak_ptr<FakeUrlFetcher::Waiting> entry)
        : _list(std::move(list)), _entry(std::move(entry)) {}

    ~FakePendingFetch() override {
        auto list = _list.lock();
        auto entry = _entry.lock();
        // Nothing to cancel once the fetcher is gone or the entry has been completed and released.
        if (!list || !entry) return;
        // Entries are compared by pointer, so another fetch of the same URL keeps waiting.
        list->erase(std::remove(list->begin(), list->end(), entry), list->end());
    }

private:
    std::weak_ptr<WaitingList> _list;
    std::weak_ptr<FakeUrlFetcher::Waiting> _entry;
};

}  // namespace

FakeUrlFetcher::FakeUrlFetcher() : _waiting(std::make_shared<WaitingList>()) {}

FakeUrlFetcher::~FakeUrlFetcher() = default;

std::unique_ptr<PendingFetch> FakeUrlFetcher::fetch(const std::string& url, Completion completion) {
    _requests.push_back(url);
    auto entry = std::make_shared<Waiting>(Waiting{url, std::move(completion)});
    _waiting->push_back(entry);
    return std::make_unique<FakePendingFetch>(_waiting, entry);
}

std::vector<std::string> FakeUrlFetcher::pending() const {
    std::vector<std::string> urls;
    for (const auto& entry : *_waiting) urls.push_back(entry->url);
    return urls;
}

bool FakeUrlFetcher::succeed(const std::string& url, const std::string& body) {
    return complete(url, FetchResult{bytesOf(body), std::nullopt});
}

bool FakeUrlFetcher::fail(const std::string& url, const std::string& message, FetchErrorKind kind) {
    return complete(url, FetchResult{{}, FetchError{kind, message}});
}

bool FakeUrlFetcher::complete(const std::string& url, FetchResult result) {
    // New entries go to the back, so the first match is the oldest: after two fetches of one URL,
    // the first call completes the earlier and pending() still lists the other.
    auto found = std::find_if(_waiting->begin(), _waiting->end(), [&](const auto& entry) { return entry->url == url; });
    if (found == _waiting->end()) return false;
    // This copy keeps the entry alive while its completion runs. Erasing it beforehand lets the
    // completion start another fetch or drop its own handle, both of which change the list.
    const std::shared_ptr<Waiting> entry = *found;
    _waiting->erase(found);
    if (entry->completion) entry->completion(std::move(result));
    return true;
}

// Keeps the fetcher in use before, or null, for the destructor to restore.
ScopedFakeUrlFetcher::ScopedFakeUrlFetcher() : _previous(UrlFetcher::hasCurrent() ? &UrlFetcher::current() : nullptr) {
    UrlFetcher::setCurrent(&_fetcher);
}

ScopedFakeUrlFetcher::~ScopedFakeUrlFetcher() { UrlFetcher::setCurrent(_previous); }

}  // namespace rt::testing
