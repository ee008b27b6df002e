/*
 * Takes the font from a found package class and registers it. The member is set last, so a failed
 * lookup or registration leaves font() null.
 */
#include "framework/assets/asset_font.h"

#include "framework/assets/font_registration.h"

namespace hovrel {

std::shared_ptr<AssetFont> AssetFont::make(std::string className, std::string packageName, Completion onComplete) {
    std::shared_ptr<AssetFont> asset(new AssetFont(std::move(className), std::move(packageName), std::move(onComplete)));
    return request(std::move(asset), /*checkPolicyFile=*/true);
}

std::shared_ptr<rt::DisplayObject> AssetFont::assetSource() const { return nullptr; }

bool AssetFont::take(const PackageClass& found) {
    auto font = found.font();
    if (!font) {
        Log::error("AssetFont:", clsName(), "is no font");
        return false;
    }
    // Registration reads the font through the local pointer, so it must come before the move
    // below.
    if (!registerClassFont("AssetFont:", clsName(), *font)) return false;
    _font = std::move(font);
    return true;
}

}  // namespace hovrel
