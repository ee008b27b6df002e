/*
 * Turns a found package class into a bitmap node. The new asset goes through request, and take
 * then gets the data, wraps it in a node and adds that as a child; until then both getters return
 * null.
 */
#include "framework/assets/asset_bitmap.h"

#include "framework/assets/bitmap_cache.h"
#include "runtime/display/bitmap.h"

namespace hovrel {

std::shared_ptr<AssetBitmap> AssetBitmap::make(std::string className, std::string packageName, Completion onComplete) {
    std::shared_ptr<AssetBitmap> asset(new AssetBitmap(std::move(className), std::move(packageName), std::move(onComplete)));
    return request(std::move(asset));
}

std::shared_ptr<rt::DisplayObject> AssetBitmap::assetSource() const { return _bitmap; }

std::shared_ptr<const rt::BitmapData> AssetBitmap::bitmapData() const {
    return _bitmap ? _bitmap->bitmapData() : nullptr;
}

bool AssetBitmap::take(const PackageClass& found) {
    static BitmapCache cache;
    auto data = cache.obtain(clsName(), [&] { return found.bitmapData(); });
    // Leaving here, before _bitmap is set, keeps the asset without node or child.
    if (!data) {
        Log::error("AssetBitmap:", clsName(), "is no bitmap");
        return false;
    }
    _bitmap = std::make_shared<rt::Bitmap>(std::move(data));
    addChild(_bitmap);
    return true;
}

}  // namespace hovrel
