/*
 * Holds the process-wide fetcher as a plain pointer that is never deleted here, so it must outlive
 * its use.
 */
#include "runtime/fetch/url_fetcher.h"

#include <stdexcept>

namespace rt {
namespace {
UrlFetcher* currentFetcher = nullptr;
}

UrlFetcher& UrlFetcher::current() {
    if (currentFetcher == nullptr) throw std::logic_error("no URL fetcher installed");
    return *currentFetcher;
}

bool UrlFetcher::hasCurrent() { return currentFetcher != nullptr; }

void UrlFetcher::setCurrent(UrlFetcher* fetcher) { currentFetcher = fetcher; }

}  // namespace rt
