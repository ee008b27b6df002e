#pragma once

#include "runtime/fetch/url_fetcher.h"

#include <memory>

class QNetworkAccessManager;

namespace rt::qt {

// Fetches URLs through Qt's network access (http, https, file). Redirects are
// followed unless they lead from https to http; a transfer that stalls for
// TRANSFER_TIMEOUT_MS fails. Fetches still running when the fetcher goes are
// cancelled.
class QtUrlFetcher final : public UrlFetcher {
public:
    static constexpr int TRANSFER_TIMEOUT_MS = 30000;

    explicit QtUrlFetcher(std::size_t maxBytes = MAX_BYTES);
    ~QtUrlFetcher() override;
    QtUrlFetcher(const QtUrlFetcher&) = delete;
    QtUrlFetcher& operator=(const QtUrlFetcher&) = delete;

    std::unique_ptr<PendingFetch> fetch(const std::string& url, Completion completion) override;

private:
    std::size_t _maxBytes;
    std::unique_ptr<QNetworkAccessManager> _network;
};

}  // namespace rt::qt
