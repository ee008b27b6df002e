#pragma once

#include "framework/assets/i_asset.h"
#include "runtime/assets/font_data.h"
#include "runtime/display/sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// A font of the application's own library, by class name, registered with the
// platform's fonts before `make` returns. A name the library holds no font of,
// or a font the platform refuses, gives an error line and no completion.
class AssetInternelFont : public rt::Sprite, public IAsset {
public:
    using Completion = std::function<void(const std::shared_ptr<AssetInternelFont>& asset)>;

    static std::shared_ptr<AssetInternelFont> make(std::string className, Completion onComplete = nullptr);

    const std::string& className() const { return _className; }
    void onLoaded(const IAssetLoader* loader) override;
    // A font is no display content: always nullptr.
    std::shared_ptr<rt::DisplayObject> assetSource() const override;
    // The registered font; nullptr when there is none.
    const std::shared_ptr<const rt::FontData>& font() const { return _font; }

private:
    AssetInternelFont(std::string className, Completion onComplete)
        : _className(std::move(className)), _onComplete(std::move(onComplete)) {}

    std::string _className;
    Completion _onComplete;
    std::shared_ptr<const rt::FontData> _font;
};

}  // namespace hovrel
