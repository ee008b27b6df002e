#pragma once

#include "framework/assets/i_asset.h"
#include "runtime/display/sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// A clip of the application's own library, made by class name: the asset is
// a container that holds the made clip as its child (until someone moves the
// clip elsewhere, as a panel does at load).
class AssetInternelMovieClip : public rt::Sprite, public IAsset {
public:
    using Completion = std::function<void(const std::shared_ptr<AssetInternelMovieClip>& asset)>;

    // Makes the clip of `className` and calls `onComplete` with the asset
    // before returning. For a class that the library does not hold the asset
    // stays empty, `onComplete` is not called and an error line is written.
    static std::shared_ptr<AssetInternelMovieClip> make(std::string className, Completion onComplete = nullptr);

    const std::string& className() const { return _className; }
    std::shared_ptr<rt::MovieClip> clip() const { return _clip; }

    void onLoaded(const IAssetLoader* loader) override;
    std::shared_ptr<rt::DisplayObject> assetSource() const override;

private:
    AssetInternelMovieClip(std::string className, Completion onComplete)
        : _className(std::move(className)), _onComplete(std::move(onComplete)) {}

    std::string _className;
    Completion _onComplete;
    std::shared_ptr<rt::MovieClip> _clip;
};

}  // namespace hovrel
