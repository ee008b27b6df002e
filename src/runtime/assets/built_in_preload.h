#pragma once

#include <thread>

namespace rt {

// Loads the built-in asset library (`AssetLibrary::builtIn()`) on a thread of
// its own, so that reading its files runs while the platform starts. The
// first user of `builtIn()` waits for it there. A fault is dropped here: the
// library stays unloaded, and that first user loads it again and gets the
// fault as ever. Joins when it ends.
class BuiltInAssetPreload {
public:
    BuiltInAssetPreload();
    ~BuiltInAssetPreload();
    BuiltInAssetPreload(const BuiltInAssetPreload&) = delete;
    BuiltInAssetPreload& operator=(const BuiltInAssetPreload&) = delete;

private:
    std::thread _thread;
};

}  // namespace rt
