#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

// Why a fetch failed: the network (unreachable host, refused connection, an
// HTTP error status, a missing file, a response over the size bound) or the
// transport's security (a TLS handshake or certificate that does not hold).
enum class FetchErrorKind { Network, Security };

struct FetchError {
    FetchErrorKind kind = FetchErrorKind::Network;
    std::string message;
};

// What a fetch gives: the whole body, or the error that ended it.
struct FetchResult {
    Bytes bytes;
    std::optional<FetchError> error;

    bool ok() const { return !error.has_value(); }
};

// A fetch in progress. Destroying it cancels the fetch: its completion is then
// never called.
class PendingFetch {
public:
    virtual ~PendingFetch() = default;
};

// Fetches URLs as bytes (http, https and file URLs). The fetcher in use is
// `current()`, installed by the backend at start (rt::qt::QtUrlFetcher) and by
// tests (a fake).
//
// The completion runs once, on a later turn of the loop, never inside `fetch`
// itself; it may destroy its own PendingFetch. A body longer than MAX_BYTES
// fails the fetch rather than being held.
class UrlFetcher {
public:
    using Completion = std::function<void(FetchResult result)>;

    static constexpr std::size_t MAX_BYTES = 32u * 1024u * 1024u;

    virtual ~UrlFetcher() = default;

    virtual std::unique_ptr<PendingFetch> fetch(const std::string& url, Completion completion) = 0;

    static UrlFetcher& current();
    static bool hasCurrent();
    static void setCurrent(UrlFetcher* fetcher);
};

}  // namespace rt
