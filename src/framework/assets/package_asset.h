#pragma once

#include "framework/assets/asset_domain.h"
#include "framework/assets/assets_loader.h"
#include "framework/assets/i_asset.h"
#include "framework/assets/version_manager.h"
#include "framework/log/log.h"
#include "runtime/display/sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// The common part of the asset kinds made from a class of an external
// package: the package's URL comes from VersionManager (the package name
// defaults to the class name and the package extension); the asset hands
// itself to that package's loader under its class name and, once the package
// is in, takes its content from the class (`Derived::take`) and completes. A
// class the package lacks, or one the kind cannot use, leaves the asset empty
// with an error line.
template <class Derived>
class PackageAsset : public rt::Sprite, public IAsset {
public:
    using Completion = std::function<void(const std::shared_ptr<Derived>& asset)>;

    const std::string& clsName() const { return _className; }
    std::shared_ptr<AssetsLoader> loader() const { return _loader.lock(); }

    void onLoaded(const IAssetLoader* loader) override {
        const auto* packages = dynamic_cast<const AssetsLoader*>(loader);
        const PackageClass found = packages != nullptr ? packages->getClass(_className) : PackageClass{};
        auto self = std::static_pointer_cast<Derived>(shared_from_this());
        if (!found) {
            Log::error("PackageAsset: no class", _className, "in", _packageName);
            return;
        }
        // A kind that cannot use the class it found says why.
        if (!self->take(found)) return;
        if (_onComplete) _onComplete(self);
    }

protected:
    PackageAsset(std::string className, std::string packageName, Completion onComplete)
        : _className(std::move(className)),
          _packageName(packageName.empty() ? _className + AssetsLoader::PACKAGE_EXTENSION : std::move(packageName)),
          _onComplete(std::move(onComplete)) {}

    // Asks for the package; the asset may complete before this returns.
    static std::shared_ptr<Derived> request(std::shared_ptr<Derived> asset, bool checkPolicyFile = false) {
        AssetsLoaderSettings settings;
        settings.url = VersionManager::singleton().getUrl(asset->_packageName);
        settings.checkPolicyFile = checkPolicyFile;
        const auto loader = AssetsLoader::acquire(std::move(settings));
        asset->_loader = loader;
        loader->produce(asset->_className, asset);
        return asset;
    }

private:
    std::string _className;
    std::string _packageName;
    Completion _onComplete;
    // The registry keeps the loader; a waiting asset is kept by its loader.
    std::weak_ptr<AssetsLoader> _loader;
};

}  // namespace hovrel
