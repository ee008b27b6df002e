/*
 * Finds classes by name in the loaded packages and pairs the first match with its name, so that a
 * clip, bitmap or font is fetched from that library on request.
 */
#include "framework/assets/asset_domain.h"

#include "framework/misc/process_state.h"

namespace hovrel {

std::shared_ptr<rt::MovieClip> PackageClass::createClip() const {
    return library ? library->createClip(name) : nullptr;
}

std::shared_ptr<const rt::BitmapData> PackageClass::bitmapData() const {
    return library ? library->bitmapData(name) : nullptr;
}

std::shared_ptr<const rt::FontData> PackageClass::font() const { return library ? library->font(name) : nullptr; }

const std::shared_ptr<AssetDomain>& AssetDomain::application() {
    static std::shared_ptr<AssetDomain> instance = std::make_shared<AssetDomain>();
    static const bool registered = [] {
        // The reset swaps in an empty domain; whoever copied the old pointer keeps the old
        // packages.
        registerProcessStateReset([] { instance = std::make_shared<AssetDomain>(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void AssetDomain::add(std::shared_ptr<const rt::AssetLibrary> package) {
    // Null packages are dropped here because find dereferences each entry without a check.
    if (package) _packages.push_back(std::move(package));
}

PackageClass AssetDomain::find(std::string_view name) const {
    for (const auto& package : _packages) {
        if (package->hasClass(name) || package->bitmapData(name) || package->font(name)) return PackageClass{package, std::string(name)};
    }
    return {};
}

}  // namespace hovrel
