/*
 * Makes a clip of the application's library and wraps it in a container sprite. make creates the
 * clip first and calls onLoaded only when there is one. The caller gets an asset in either case
 * and can tell an empty one by its null clip().
 */
#include "framework/assets/asset_internel_movie_clip.h"

#include "framework/assets/asset_helper.h"
#include "framework/log/log.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

std::shared_ptr<AssetInternelMovieClip> AssetInternelMovieClip::make(std::string className, Completion onComplete) {
    std::shared_ptr<AssetInternelMovieClip> asset(new AssetInternelMovieClip(std::move(className), std::move(onComplete)));
    try {
        asset->_clip = AssetHelper::library().createClip(asset->_className);
    } catch (const rt::AssetError& error) {
        Log::error("AssetInternelMovieClip: the clip class", asset->_className, "does not compile:", error.what());
        return asset;
    }
    if (!asset->_clip) {
        Log::error("AssetInternelMovieClip: the library has no clip class", asset->_className);
        return asset;
    }
    asset->onLoaded(nullptr);
    return asset;
}

void AssetInternelMovieClip::onLoaded(const IAssetLoader*) {
    addChild(_clip);
    // The callback leaves the member before it runs, so it runs at most once even if onLoaded is
    // called again, and what it captured is released afterwards.
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (onComplete) onComplete(std::static_pointer_cast<AssetInternelMovieClip>(shared_from_this()));
}

std::shared_ptr<rt::DisplayObject> AssetInternelMovieClip::assetSource() const { return _clip; }

}  // namespace hovrel
