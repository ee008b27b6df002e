/*
 * Chooses the library that clips are made from through one process-wide pointer, where null
 * selects the built-in library and the process state reset restores null.
 */
#include "framework/assets/asset_helper.h"

#include "framework/misc/process_state.h"
#include "runtime/assets/asset_library.h"

namespace hovrel {
namespace {

// Returns a reference to the pointer itself, so that useLibrary can assign through it.
const rt::AssetLibrary*& installedLibrary() {
    static const rt::AssetLibrary* instance = nullptr;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = nullptr; });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace

std::shared_ptr<AssetInternelMovieClip> AssetHelper::makeMovieClipInternel(const std::string& className, std::any ctx,
                                                                           ClipCallback cb) {
    return makeInternel<AssetInternelMovieClip>(className, std::move(ctx), std::move(cb));
}

const rt::AssetLibrary& AssetHelper::library() {
    const rt::AssetLibrary* installed = installedLibrary();
    return installed != nullptr ? *installed : rt::AssetLibrary::builtIn();
}

// Keeps just the address, so the library must outlive its time as the installed one.
void AssetHelper::useLibrary(const rt::AssetLibrary* library) { installedLibrary() = library; }

}  // namespace hovrel
