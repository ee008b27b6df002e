#pragma once

#include "framework/assets/asset_domain.h"
#include "framework/assets/assets_loader_settings.h"
#include "framework/assets/i_asset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hovrel {

class RetryLoader;

// The loader of one external package of drawn assets, registered by its
// "resId" (the URL by default) so that each package is fetched once. At most
// MAX_LOADER packages load at a time, plus one preload; the others wait in
// order. Assets wait for their package by class name and get `onLoaded` when
// it is in. A package that fails for good frees its place, so later packages
// still load; its assets stay without content.
class AssetsLoader : public IAssetLoader, public std::enable_shared_from_this<AssetsLoader> {
public:
    static constexpr int MAX_LOADER = 4;
    // Never published.
    static constexpr const char* EVENT_TYPE_COMPLETE = "event_type_assets_loader_complete";
    // The file extension of packages, which are JSON.
    static constexpr const char* PACKAGE_EXTENSION = ".json";

    // The package's loader, registered (and queued for loading) at the first
    // request; a package only preloaded so far is loaded now. Throws
    // std::invalid_argument("empty url") for an empty URL.
    static std::shared_ptr<AssetsLoader> acquire(AssetsLoaderSettings settings);
    // Registers the package for a preload (bytes only) unless it is known.
    static void startPreload(AssetsLoaderSettings settings);
    // Starts waiting loads while fewer than MAX_LOADER run, then the next preload.
    static void startLoad();

    // The asset gets onLoaded at once when the package is in, else when it arrives.
    std::shared_ptr<IAsset> produce(const std::string& className, std::shared_ptr<IAsset> asset);
    void load() override;
    void preload() override;
    // The class of that name in the loaded package; empty before it is loaded.
    PackageClass getClass(std::string_view name) const;

    const AssetsLoaderSettings& settings() const { return _settings; }
    bool loaded() const { return _loaded; }

    struct Registry;

private:
    explicit AssetsLoader(AssetsLoaderSettings settings);
    // A registered loader that follows its retry loader's outcome.
    static std::shared_ptr<AssetsLoader> create(AssetsLoaderSettings settings);

    void succeeded();
    void packageReady();
    void bytesReady();
    void failedForGood();

    AssetsLoaderSettings _settings;
    std::shared_ptr<RetryLoader> _retryLoader;
    bool _loaded = false;
    // The assets waiting for the package, by class name, each name's in arrival order.
    std::map<std::string, std::vector<std::shared_ptr<IAsset>>, std::less<>> _waiting;
};

}  // namespace hovrel
