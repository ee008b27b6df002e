/*
 * Brings a font of the application's library into the platform's fonts within the call of make:
 * onLoaded looks it up by class name, registers it, keeps it and then calls the completion. Either
 * failure ends that chain early.
 */
#include "framework/assets/asset_internel_font.h"

#include "framework/assets/asset_helper.h"
#include "framework/assets/font_registration.h"
#include "framework/log/log.h"
#include "runtime/assets/asset_library.h"

namespace hovrel {

std::shared_ptr<AssetInternelFont> AssetInternelFont::make(std::string className, Completion onComplete) {
    std::shared_ptr<AssetInternelFont> asset(new AssetInternelFont(std::move(className), std::move(onComplete)));
    asset->onLoaded(nullptr);
    return asset;
}

void AssetInternelFont::onLoaded(const IAssetLoader*) {
    auto font = AssetHelper::library().font(_className);
    if (!font) {
        Log::error("AssetInternelFont: no font", _className, "in the library");
        return;
    }
    if (!registerClassFont("AssetInternelFont:", _className, *font)) return;
    // Set only after the registration succeeded, so a non-null font() means that the platform
    // accepted the font.
    _font = std::move(font);
    if (_onComplete) _onComplete(std::static_pointer_cast<AssetInternelFont>(shared_from_this()));
}

std::shared_ptr<rt::DisplayObject> AssetInternelFont::assetSource() const { return nullptr; }

}  // namespace hovrel
