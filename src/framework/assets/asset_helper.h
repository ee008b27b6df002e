#pragma once

#include "framework/assets/asset_internel_movie_clip.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class AssetLibrary;
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace hovrel {

class AssetBitmap;
class AssetFont;
class AssetInternelBitmap;
class AssetInternelFont;
class AssetMovieClip;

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

    // Receives an asset's content (its assetSource) and the caller's context.
    using SourceCallback = std::function<void(const std::shared_ptr<rt::DisplayObject>& source, const std::any& ctx)>;

    // Makes an asset of a class of an external package (a package kind such
    // as AssetMovieClip, made by its static make); once the package is in,
    // `cb` gets the asset's content and `ctx`.
    template <class Asset>
    static std::shared_ptr<Asset> make(const std::string& className, const std::string& packageName, std::any ctx = {},
                                       SourceCallback cb = nullptr) {
        return Asset::make(className, packageName,
                           [ctx = std::move(ctx), cb = std::move(cb)](const std::shared_ptr<Asset>& asset) {
                               if (cb) cb(asset->assetSource(), ctx);
                           });
    }
    static std::shared_ptr<AssetMovieClip> makeMovieClip(const std::string& className, const std::string& packageName,
                                                         std::any ctx = {}, SourceCallback cb = nullptr);
    static std::shared_ptr<AssetBitmap> makeBitmap(const std::string& className, const std::string& packageName,
                                                   std::any ctx = {}, SourceCallback cb = nullptr);
    // Bitmap data of the application's own library, shown by the given node.
    static std::shared_ptr<AssetInternelBitmap> makeBitmapInternel(const std::string& className, std::any ctx = {},
                                                                   SourceCallback cb = nullptr);
    // Registers the font of a class of an external package once it is in.
    static std::shared_ptr<AssetFont> makeFont(const std::string& className, const std::string& packageName);
    // Registers the font of a class of the application's own library at once.
    static std::shared_ptr<AssetInternelFont> makeFontInternel(const std::string& className);

    // The library that clips are made from: the application's own, unless a
    // test installed another (nullptr: the application's own again).
    static const rt::AssetLibrary& library();
    static void useLibrary(const rt::AssetLibrary* library);
};

}  // namespace hovrel
