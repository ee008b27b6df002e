/*
 * Schedules the loading of packages and hands them to the assets that wait for them. acquire and
 * startPreload put loaders into the queues of one shared registry, and startLoad moves them on as
 * places come free. A loader leaves the fetching to its RetryLoader, whose outcome comes back
 * through succeeded or failedForGood; these free the loader's place and call startLoad again,
 * which keeps the queues moving.
 */
#include "framework/assets/assets_loader.h"

#include "framework/assets/retry_loader.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"

#include <algorithm>
#include <deque>

namespace hovrel {

using LoaderPtr = std::shared_ptr<AssetsLoader>;

// The map keeps a loader registered after its load has ended; the queues and preloader only mark
// the stage it is in.
struct AssetsLoader::Registry {
    std::map<std::string, LoaderPtr, std::less<>> loaders;
    std::deque<LoaderPtr> waitQueue;
    std::deque<LoaderPtr> workQueue;
    std::deque<LoaderPtr> preloadQueue;
    std::deque<LoaderPtr> preloadFinishedQueue;
    LoaderPtr preloader;
};

namespace {

AssetsLoader::Registry& registry() {
    static AssetsLoader::Registry instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = AssetsLoader::Registry(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// Takes `loader` out of `queue`; false when it was not in it.
bool takeOut(std::deque<LoaderPtr>& queue, const AssetsLoader* loader) {
    auto found = std::find_if(queue.begin(), queue.end(), [loader](const LoaderPtr& l) { return l.get() == loader; });
    if (found == queue.end()) return false;
    queue.erase(found);
    return true;
}

// Also fills in settings.resId, because create registers the loader under that field, so it must
// run before the settings are moved on. With url "a.json" and no resId, the id is "a.json".
std::string registryId(AssetsLoaderSettings& settings) {
    if (settings.resId.empty()) settings.resId = settings.url;
    return settings.resId;
}

}  // namespace

// _settings must stay declared before _retryLoader, which reads the URL from it. RetryLoader
// throws on an empty URL, so create then registers nothing.
AssetsLoader::AssetsLoader(AssetsLoaderSettings settings)
    : _settings(std::move(settings)), _retryLoader(std::make_shared<RetryLoader>(_settings.url)) {}

LoaderPtr AssetsLoader::create(AssetsLoaderSettings settings) {
    LoaderPtr loader(new AssetsLoader(std::move(settings)));
    const std::weak_ptr<AssetsLoader> weak = loader;
    // The loader owns its RetryLoader, so a strong pointer in these callbacks would form a cycle
    // that keeps both alive.
    loader->_retryLoader->onSuccess([weak](RetryLoader&) {
        if (auto self = weak.lock()) self->succeeded();
    });
    loader->_retryLoader->onFailed([weak](RetryLoader&) {
        if (auto self = weak.lock()) self->failedForGood();
    });
    registry().loaders.emplace(loader->_settings.resId, loader);
    return loader;
}

LoaderPtr AssetsLoader::acquire(AssetsLoaderSettings settings) {
    Registry& r = registry();
    const std::string id = registryId(settings);
    auto found = r.loaders.find(id);
    if (found == r.loaders.end()) {
        LoaderPtr loader = create(std::move(settings));
        r.waitQueue.push_back(loader);
        startLoad();
        return loader;
    }
    const LoaderPtr loader = found->second;
    if (r.preloader == loader) {
        // The running preload becomes a load, among the MAX_LOADER.
        r.preloader.reset();
        r.workQueue.push_back(loader);
        loader->load();
    } else if (takeOut(r.preloadQueue, loader.get())) {
        r.waitQueue.push_back(loader);
    } else if (takeOut(r.preloadFinishedQueue, loader.get())) {
        // Its bytes are already here, so it only has to make the package and takes none of the
        // MAX_LOADER places.
        loader->load();
    }
    startLoad();
    return loader;
}

void AssetsLoader::startPreload(AssetsLoaderSettings settings) {
    Registry& r = registry();
    const std::string id = registryId(settings);
    if (r.loaders.contains(id)) return;
    r.preloadQueue.push_back(create(std::move(settings)));
    startLoad();
}

void AssetsLoader::startLoad() {
    Registry& r = registry();
    // With three loads running and two waiting, one starts and the other waits for the next free
    // place.
    while (!r.waitQueue.empty() && r.workQueue.size() < static_cast<std::size_t>(MAX_LOADER)) {
        const LoaderPtr next = r.waitQueue.front();
        r.waitQueue.pop_front();
        r.workQueue.push_back(next);
        next->load();
    }
    if (!r.preloader && !r.preloadQueue.empty()) {
        r.preloader = r.preloadQueue.front();
        r.preloadQueue.pop_front();
        r.preloader->preload();
    }
}

std::shared_ptr<IAsset> AssetsLoader::produce(const std::string& className, std::shared_ptr<IAsset> asset) {
    if (!asset) return asset;
    if (_loaded) {
        asset->onLoaded(this);
    } else {
        // The map holds the asset strongly, so it lives until the package arrives even if the
        // caller drops it.
        _waiting[className].push_back(asset);
    }
    return asset;
}

void AssetsLoader::load() { _retryLoader->load(_settings); }

void AssetsLoader::preload() { _retryLoader->loadURL(_settings); }

PackageClass AssetsLoader::getClass(std::string_view name) const {
    const auto& domain = _retryLoader->domain();
    return domain ? domain->find(name) : PackageClass{};
}

// The retry loader reports both fetched bytes and a loaded package: only a
// package has a class domain.
void AssetsLoader::succeeded() {
    if (_loaded) return;
    // A preloaded loader that is acquired later comes here twice, first with bytes and then with
    // the package.
    if (_retryLoader->domain()) {
        packageReady();
    } else {
        bytesReady();
    }
}

void AssetsLoader::packageReady() {
    // Set before the assets are told, so that a completion asking for another asset of this
    // package gets it at once. It adds nothing to _waiting, which is moved to a local so that the
    // loop runs over a map of its own.
    _loaded = true;
    const auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& [className, assets] : waiting) {
        for (const auto& asset : assets) asset->onLoaded(this);
    }
    takeOut(registry().workQueue, this);
    startLoad();
}

void AssetsLoader::bytesReady() {
    Registry& r = registry();
    takeOut(r.workQueue, this);
    if (r.preloader.get() == this) r.preloader.reset();
    // Stays here, with the bytes held by its RetryLoader, until acquire asks for the package.
    r.preloadFinishedQueue.push_back(shared_from_this());
    startLoad();
}

void AssetsLoader::failedForGood() {
    Log::error("AssetsLoader: the package " + _settings.url + " failed to load; its assets stay empty");
    // Releases the waiting assets without onLoaded, so their completions do not run.
    _waiting.clear();
    Registry& r = registry();
    takeOut(r.workQueue, this);
    if (r.preloader.get() == this) r.preloader.reset();
    startLoad();
}

}  // namespace hovrel
