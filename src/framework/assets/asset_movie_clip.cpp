/*
 * Supplies the clip's part of a package asset: make builds the asset and hands it to request, and
 * once the package is in, PackageAsset::onLoaded calls take to create the clip and show it.
 */
#include "framework/assets/asset_movie_clip.h"

#include "runtime/display/movie_clip.h"

namespace hovrel {

std::shared_ptr<AssetMovieClip> AssetMovieClip::make(std::string className, std::string packageName,
                                                     Completion onComplete) {
    std::shared_ptr<AssetMovieClip> asset(
        new AssetMovieClip(std::move(className), std::move(packageName), std::move(onComplete)));
    return request(std::move(asset));
}

std::shared_ptr<rt::DisplayObject> AssetMovieClip::assetSource() const { return _clip; }

bool AssetMovieClip::take(const PackageClass& found) {
    auto clip = found.createClip();
    if (!clip) {
        Log::error("AssetMovieClip:", clsName(), "is no clip class");
        // false makes onLoaded return without running the completion.
        return false;
    }
    _clip = std::move(clip);
    addChild(_clip);
    return true;
}

}  // namespace hovrel
