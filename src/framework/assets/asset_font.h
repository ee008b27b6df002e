#pragma once

#include "framework/assets/package_asset.h"
#include "runtime/assets/font_data.h"

namespace hovrel {

// A font of a class of an external package, registered with the platform's
// fonts once the package is in; the package is asked for with its policy
// file checked. It shows nothing.
class AssetFont : public PackageAsset<AssetFont> {
public:
    static std::shared_ptr<AssetFont> make(std::string className, std::string packageName = "",
                                           Completion onComplete = nullptr);

    // A font is no display content: always nullptr.
    std::shared_ptr<rt::DisplayObject> assetSource() const override;
    // The registered font; nullptr until then.
    const std::shared_ptr<const rt::FontData>& font() const { return _font; }

private:
    friend class PackageAsset<AssetFont>;
    using PackageAsset::PackageAsset;
    bool take(const PackageClass& found);

    std::shared_ptr<const rt::FontData> _font;
};

}  // namespace hovrel
