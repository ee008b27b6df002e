#pragma once

#include "framework/assets/i_asset.h"
#include "runtime/display/sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace hovrel {

// Bitmap data of the application's own library, by class name (cached per
// name), shown as this asset's child. It completes before `make` returns; a
// name the library does not hold leaves it empty, without completion.
class AssetInternelBitmap : public rt::Sprite, public IAsset {
public:
    using Completion = std::function<void(const std::shared_ptr<AssetInternelBitmap>& asset)>;

    static std::shared_ptr<AssetInternelBitmap> make(std::string className, Completion onComplete = nullptr);

    const std::string& className() const { return _className; }
    void onLoaded(const IAssetLoader* loader) override;
    // The bitmap node that shows the data.
    std::shared_ptr<rt::DisplayObject> assetSource() const override;
    std::shared_ptr<const rt::BitmapData> bitmapData() const;

private:
    AssetInternelBitmap(std::string className, Completion onComplete)
        : _className(std::move(className)), _onComplete(std::move(onComplete)) {}

    std::string _className;
    Completion _onComplete;
    std::shared_ptr<rt::Bitmap> _bitmap;
};

}  // namespace hovrel
