#pragma once

#include "framework/assets/package_asset.h"

namespace rt {
class MovieClip;
}

namespace hovrel {

// A clip of a class of an external package, shown as this asset's child.
class AssetMovieClip : public PackageAsset<AssetMovieClip> {
public:
    // Never published.
    static constexpr const char* EVENT_TYPE_COMPLETE = "event_type_asset_complete";

    static std::shared_ptr<AssetMovieClip> make(std::string className, std::string packageName = "",
                                                Completion onComplete = nullptr);

    std::shared_ptr<rt::DisplayObject> assetSource() const override;
    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }

private:
    friend class PackageAsset<AssetMovieClip>;
    using PackageAsset::PackageAsset;
    bool take(const PackageClass& found);

    std::shared_ptr<rt::MovieClip> _clip;
};

}  // namespace hovrel
