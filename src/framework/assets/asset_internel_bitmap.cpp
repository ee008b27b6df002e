/*
 * Shows a bitmap of the application's library inside a sprite, all within one call of make. make
 * builds the asset and runs onLoaded itself, which gets the data, wraps it in a bitmap node and
 * calls the completion.
 */
#include "framework/assets/asset_internel_bitmap.h"

#include "framework/assets/asset_helper.h"
#include "framework/assets/bitmap_cache.h"
#include "framework/log/log.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/bitmap.h"

namespace hovrel {

std::shared_ptr<AssetInternelBitmap> AssetInternelBitmap::make(std::string className, Completion onComplete) {
    std::shared_ptr<AssetInternelBitmap> asset(new AssetInternelBitmap(std::move(className), std::move(onComplete)));
    // Must follow the creation of the shared_ptr, because onLoaded calls shared_from_this.
    asset->onLoaded(nullptr);
    return asset;
}

void AssetInternelBitmap::onLoaded(const IAssetLoader*) {
    // One cache serves all assets of this kind: two assets of the same class name share the data,
    // but each has its own rt::Bitmap.
    static BitmapCache cache;
    auto data = cache.obtain(_className, [&] { return AssetHelper::library().bitmapData(_className); });
    if (!data) {
        Log::error("AssetInternelBitmap: no bitmap", _className, "in the library");
        return;
    }
    _bitmap = std::make_shared<rt::Bitmap>(std::move(data));
    addChild(_bitmap);
    if (_onComplete) _onComplete(std::static_pointer_cast<AssetInternelBitmap>(shared_from_this()));
}

std::shared_ptr<rt::DisplayObject> AssetInternelBitmap::assetSource() const { return _bitmap; }

std::shared_ptr<const rt::BitmapData> AssetInternelBitmap::bitmapData() const {
    return _bitmap ? _bitmap->bitmapData() : nullptr;
}

}  // namespace hovrel
