// The makers of AssetHelper for external packages and library bitmaps and fonts.
#include "framework/assets/asset_bitmap.h"
#include "framework/assets/asset_font.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_bitmap.h"
#include "framework/assets/asset_internel_font.h"
#include "framework/assets/asset_movie_clip.h"

namespace hovrel {

std::shared_ptr<AssetMovieClip> AssetHelper::makeMovieClip(const std::string& className, const std::string& packageName,
                                                           std::any ctx, SourceCallback cb) {
    return make<AssetMovieClip>(className, packageName, std::move(ctx), std::move(cb));
}

std::shared_ptr<AssetBitmap> AssetHelper::makeBitmap(const std::string& className, const std::string& packageName,
                                                     std::any ctx, SourceCallback cb) {
    return make<AssetBitmap>(className, packageName, std::move(ctx), std::move(cb));
}

// The completion runs inside AssetInternelBitmap::make, so cb is called before the caller has the
// returned asset. When the library lacks className, cb does not run and the returned asset is
// empty.
std::shared_ptr<AssetInternelBitmap> AssetHelper::makeBitmapInternel(const std::string& className, std::any ctx,
                                                                     SourceCallback cb) {
    // The closure owns ctx and cb and is stored in the asset, so both live as long as the asset
    // does.
    return AssetInternelBitmap::make(className,
                                     [ctx = std::move(ctx), cb = std::move(cb)](const std::shared_ptr<AssetInternelBitmap>& asset) {
                                         // An empty cb is allowed here; calling an empty
                                         // std::function would throw std::bad_function_call.
                                         if (cb) cb(asset->assetSource(), ctx);
                                     });
}

std::shared_ptr<AssetFont> AssetHelper::makeFont(const std::string& className, const std::string& packageName) {
    return make<AssetFont>(className, packageName);
}

// No completion is passed, so a caller tells success by font() on the result: it is nullptr when
// the library lacks the font or the platform refused it.
std::shared_ptr<AssetInternelFont> AssetHelper::makeFontInternel(const std::string& className) {
    return AssetInternelFont::make(className);
}

}  // namespace hovrel
