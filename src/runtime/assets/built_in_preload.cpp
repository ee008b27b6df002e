#include "runtime/assets/built_in_preload.h"

#include "runtime/assets/asset_library.h"

namespace rt {

BuiltInAssetPreload::BuiltInAssetPreload()
    : _thread([] {
          try {
              AssetLibrary::builtIn();
          } catch (...) {
              // builtIn() is loaded again by its first user, who gets the fault.
          }
      }) {}

BuiltInAssetPreload::~BuiltInAssetPreload() { _thread.join(); }

}  // namespace rt
