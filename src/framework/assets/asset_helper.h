#pragma once

#include "framework/assets/asset_internel_movie_clip.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class AssetLibrary;
class MovieClip;
}  // namespace rt

namespace hovrel {

// Makes clips of the application's library of drawn assets by class name.
class AssetHelper {
public:
    // Receives the made clip and the caller's context.
    using ClipCallback = std::function<void(const std::shared_ptr<rt::MovieClip>& clip, const std::any& ctx)>;

    // Makes a clip of `className` and calls `cb` with it and `ctx` before
    // returning. A class the library does not hold gives an asset without
    // content, and `cb` is not called.
    static std::shared_ptr<AssetInternelMovieClip> makeMovieClipInternel(const std::string& className, std::any ctx = {},
                                                                         ClipCallback cb = nullptr);
    // The same for an asset class of the library (made by its static make).
    template <class Asset>
    static std::shared_ptr<Asset> makeInternel(const std::string& className, std::any ctx = {}, ClipCallback cb = nullptr) {
        return Asset::make(className, [ctx = std::move(ctx), cb = std::move(cb)](const std::shared_ptr<Asset>& asset) {
            if (cb) cb(asset->clip(), ctx);
        });
    }

    // The library that clips are made from: the application's own, unless a
    // test installed another (nullptr: the application's own again).
    static const rt::AssetLibrary& library();
    static void useLibrary(const rt::AssetLibrary* library);
};

}  // namespace hovrel
