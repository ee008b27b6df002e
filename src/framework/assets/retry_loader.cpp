/*
 * Fetches a package by URL in a limited number of attempts and, when asked to, makes an asset
 * library of the bytes. loadURL stops at the bytes, while load goes on through loadFromBytes to a
 * package added to a class domain. Failures go to failed, which starts a timer; retry then repeats
 * the latest kind of request or, with no attempts left, reports the failure.
 */
#include "framework/assets/retry_loader.h"

#include "framework/assets/asset_domain.h"
#include "framework/log/log.h"
#include "framework/timer/game_timer.h"
#include "runtime/fetch/url_fetcher.h"
#include "runtime/loop.h"

#include <stdexcept>

namespace hovrel {

RetryLoader::RetryLoader(std::string url, int attempts, double pause)
    : _url(std::move(url)), _attempts(attempts), _pause(pause) {
    if (_url.empty()) throw std::invalid_argument("empty url");
    // fetch appends "&retry=", which has to land in a query: "a.json" becomes "a.json?", while
    // "a.json?v=1" stays as it is.
    if (_url.find('?') == std::string::npos) _url += '?';
}

RetryLoader::~RetryLoader() = default;

void RetryLoader::loadURL(const AssetsLoaderSettings& settings) {
    _settings = settings;
    _followLoad = false;
    fetch();
}

void RetryLoader::load(const AssetsLoaderSettings& settings) {
    _settings = settings;
    _followLoad = true;
    if (_bytes) {
        // Making a package of kept bytes counts as an attempt. The bytes survive a failure here,
        // so each retry returns to this branch and would never end without the count.
        --_attempts;
        loadFromBytes(false);
    } else if (!_fetch) {
        fetch();
    }
    // Otherwise the running fetch's bytes make the package when they arrive.
}

void RetryLoader::onSuccess(Callback callback) {
    _onSuccess = std::move(callback);
    if (_loaded && _onSuccess) _onSuccess(*this);
}

void RetryLoader::onFailed(Callback callback) {
    _onFailed = std::move(callback);
    if (_attempts <= 0 && !_loaded && _onFailed) _onFailed(*this);
}

void RetryLoader::fetch() {
    // The number falls with each fetch, so no two requests of a loader share a URL: with 3
    // attempts left, "a.json?" gives "a.json?&retry=3", then "a.json?&retry=2".
    const std::string request = _url + "&retry=" + std::to_string(_attempts);
    --_attempts;
    if (!rt::UrlFetcher::hasCurrent()) {
        failed("no URL fetching on this platform");
        return;
    }
    const std::weak_ptr<RetryLoader> self = weak();
    _fetch = rt::UrlFetcher::current().fetch(request, [self](rt::FetchResult result) {
        auto loader = self.lock();
        if (!loader) return;
        // Cleared before the result is handled, because load starts no fetch while _fetch is set,
        // and a retry would then do nothing.
        loader->_fetch.reset();
        if (result.ok()) {
            loader->fetched(std::move(result.bytes));
        } else {
            loader->failed(result.error->message);
        }
    });
}

void RetryLoader::fetched(rt::Bytes bytes) {
    Log::info(_url + " url load completed.");
    _bytes = std::move(bytes);
    if (_followLoad) {
        // Bytes fetched to load the package: should they make no package, the
        // repeated step fetches them again.
        loadFromBytes(true);
        return;
    }
    _loaded = true;
    if (_onSuccess) {
        // A copy, since the callback may call onSuccess and so replace the function that is
        // running.
        const Callback callback = _onSuccess;
        callback(*this);
    }
}

// Making a package of bytes completes on a later turn, as the platform's
// loader does.
void RetryLoader::loadFromBytes(bool dropOnFailure) {
    const std::weak_ptr<RetryLoader> self = weak();
    rt::Loop::current().defer([self, dropOnFailure] {
        auto loader = self.lock();
        // A load between the fetch and this turn queues the step twice; the first to succeed
        // resets _bytes and leaves the second nothing to do.
        if (!loader || !loader->_bytes) return;
        std::shared_ptr<const rt::AssetLibrary> package;
        try {
            const rt::Bytes& bytes = *loader->_bytes;
            package = std::make_shared<const rt::AssetLibrary>(rt::AssetLibrary::fromBytes(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), loader->_url));
            // A fetched package is checked whole, so that a damaged one is fetched again.
            package->compileAll();
        } catch (const std::exception& error) {
            if (dropOnFailure) loader->_bytes.reset();
            loader->failed(error.what());
            return;
        }
        Log::info(loader->_url + " load completed.");
        // Set only once the whole package has compiled: AssetsLoader takes a non-null domain as
        // the sign that a package has arrived and not just bytes.
        loader->_domain = loader->_settings.domain ? loader->_settings.domain : AssetDomain::application();
        loader->_domain->add(std::move(package));
        loader->_bytes.reset();
        loader->_loaded = true;
        if (loader->_onSuccess) {
            const Callback callback = loader->_onSuccess;
            callback(*loader);
        }
    });
}

void RetryLoader::failed(const std::string& error) {
    Log::info(_url + " load failed.", error);
    if (!_retryTimer) {
        const std::weak_ptr<RetryLoader> self = weak();
        // The loader owns the timer, so the closure must hold the loader weakly to avoid a cycle.
        _retryTimer = std::make_unique<GameTimer>(_pause, [self](double) {
            if (auto loader = self.lock()) loader->retry();
            return false;
        });
    }
    _retryTimer->start();
}

void RetryLoader::retry() {
    // Checked after the pause: with 3 attempts, three fetches fail, and the pause after the third
    // ends in _onFailed.
    if (_attempts <= 0) {
        if (_onFailed) {
            const Callback callback = _onFailed;
            callback(*this);
        }
        return;
    }
    if (_followLoad) {
        load(_settings);
    } else {
        loadURL(_settings);
    }
}

}  // namespace hovrel
