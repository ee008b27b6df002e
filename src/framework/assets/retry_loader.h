#pragma once

#include "framework/assets/assets_loader_settings.h"
#include "runtime/net/bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class PendingFetch;
struct FetchError;
}  // namespace rt

namespace hovrel {

class AssetDomain;
class GameTimer;

// Fetches an external package's bytes, or loads the package itself, through
// the runtime's URL fetching, with a number of attempts and a pause between
// them. Each request goes to the URL followed by "&retry=" and the attempts
// left; each started attempt (a request, or a load from fetched bytes) uses
// one up. A failed step is repeated after the pause while attempts are left;
// then the failure callback runs. Loaders are shared objects (make them with
// std::make_shared).
class RetryLoader : public std::enable_shared_from_this<RetryLoader> {
public:
    using Callback = std::function<void(RetryLoader& loader)>;

    static constexpr int DEFAULT_ATTEMPTS = 3;
    static constexpr double DEFAULT_PAUSE_MS = 3000;

    // Throws std::invalid_argument("empty url") for an empty URL; a URL
    // without "?" gets one appended.
    explicit RetryLoader(std::string url, int attempts = DEFAULT_ATTEMPTS, double pause = DEFAULT_PAUSE_MS);
    ~RetryLoader();
    RetryLoader(const RetryLoader&) = delete;
    RetryLoader& operator=(const RetryLoader&) = delete;

    // Fetches the bytes only.
    void loadURL(const AssetsLoaderSettings& settings);
    // Loads the package: from the bytes at hand, from the URL when no fetch
    // was started, or from the bytes of the running fetch once they arrive.
    void load(const AssetsLoaderSettings& settings);
    // Set when already loaded, the callback runs at once.
    void onSuccess(Callback callback);
    // Set when no attempt is left and nothing is loaded, the callback runs at once.
    void onFailed(Callback callback);

    const std::string& url() const { return _url; }
    // The class domain that received the loaded package; nullptr before.
    const std::shared_ptr<AssetDomain>& domain() const { return _domain; }
    // The fetched bytes, until a package is made of them.
    const std::optional<rt::Bytes>& bytes() const { return _bytes; }
    bool loaded() const { return _loaded; }
    int attemptsLeft() const { return _attempts; }

private:
    void fetch();
    void fetched(rt::Bytes bytes);
    void loadFromBytes(bool dropOnFailure);
    void failed(const std::string& error);
    void retry();
    std::weak_ptr<RetryLoader> weak() { return weak_from_this(); }

    std::string _url;
    int _attempts;
    double _pause;
    std::unique_ptr<GameTimer> _retryTimer;
    std::unique_ptr<rt::PendingFetch> _fetch;
    std::optional<rt::Bytes> _bytes;
    bool _loaded = false;
    bool _followLoad = false;
    bool _fetchStarted = false;
    Callback _onSuccess;
    Callback _onFailed;
    AssetsLoaderSettings _settings;
    std::shared_ptr<AssetDomain> _domain;
};

}  // namespace hovrel
