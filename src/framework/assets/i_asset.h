#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

namespace hovrel {

// The loader of an external package of drawn assets.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual void load() = 0;
    virtual void preload() = 0;
};

// A drawn asset: something that holds content made from a library class.
class IAsset {
public:
    virtual ~IAsset() = default;
    // Runs when the content exists; `loader` is the external package's loader,
    // nullptr for the application's own library.
    virtual void onLoaded(const IAssetLoader* loader) = 0;
    // The content; nullptr when there is none.
    virtual std::shared_ptr<rt::DisplayObject> assetSource() const = 0;
};

}  // namespace hovrel
