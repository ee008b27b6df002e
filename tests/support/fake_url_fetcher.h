#pragma once

#include "runtime/fetch/url_fetcher.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rt::testing {

// A URL fetcher whose answers the test gives: every fetch is recorded and
// waits until the test completes it (`succeed`, `fail`), which then calls its
// completion. Fetches dropped by their owner are cancelled.
class FakeUrlFetcher final : public UrlFetcher {
public:
    FakeUrlFetcher();
    ~FakeUrlFetcher() override;

    std::unique_ptr<PendingFetch> fetch(const std::string& url, Completion completion) override;

    // Every URL asked for, in order, cancelled ones included.
    const std::vector<std::string>& requests() const { return _requests; }
    // The URLs of the fetches still waiting, oldest first.
    std::vector<std::string> pending() const;

    // Completes the oldest waiting fetch of `url`; false when none waits.
    bool succeed(const std::string& url, const std::string& body);
    bool fail(const std::string& url, const std::string& message = "connection refused",
              FetchErrorKind kind = FetchErrorKind::Network);

    struct Waiting;

private:
    bool complete(const std::string& url, FetchResult result);

    std::vector<std::string> _requests;
    std::shared_ptr<std::vector<std::shared_ptr<Waiting>>> _waiting;
};

// Installs a fresh FakeUrlFetcher as the current fetcher for its lifetime.
class ScopedFakeUrlFetcher {
public:
    ScopedFakeUrlFetcher();
    ~ScopedFakeUrlFetcher();
    ScopedFakeUrlFetcher(const ScopedFakeUrlFetcher&) = delete;
    ScopedFakeUrlFetcher& operator=(const ScopedFakeUrlFetcher&) = delete;

    FakeUrlFetcher& fetcher() { return _fetcher; }
    FakeUrlFetcher* operator->() { return &_fetcher; }

private:
    FakeUrlFetcher _fetcher;
    UrlFetcher* _previous;
};

}  // namespace rt::testing
