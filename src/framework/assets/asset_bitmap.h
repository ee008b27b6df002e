#pragma once

#include "framework/assets/package_asset.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace hovrel {

// Bitmap data of a class of an external package, shown as this asset's child.
// The data is cached by class name alone and shared by every AssetBitmap.
class AssetBitmap : public PackageAsset<AssetBitmap> {
public:
    static std::shared_ptr<AssetBitmap> make(std::string className, std::string packageName = "",
                                             Completion onComplete = nullptr);

    // The bitmap node that shows the data.
    std::shared_ptr<rt::DisplayObject> assetSource() const override;
    std::shared_ptr<const rt::BitmapData> bitmapData() const;

private:
    friend class PackageAsset<AssetBitmap>;
    using PackageAsset::PackageAsset;
    bool take(const PackageClass& found);

    std::shared_ptr<rt::Bitmap> _bitmap;
};

}  // namespace hovrel
