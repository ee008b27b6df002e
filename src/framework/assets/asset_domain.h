#pragma once

#include "runtime/assets/asset_library.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hovrel {

// A class of a loaded package: what the asset kinds make from it.
struct PackageClass {
    std::shared_ptr<const rt::AssetLibrary> library;
    std::string name;

    explicit operator bool() const { return library != nullptr; }
    // A fresh clip of the class, or nullptr when the class is no clip.
    std::shared_ptr<rt::MovieClip> createClip() const;
    // The bitmap data of that name in the package, or nullptr.
    std::shared_ptr<const rt::BitmapData> bitmapData() const;
    // The font of that name in the package, or nullptr.
    std::shared_ptr<const rt::FontData> font() const;
};

// A class domain: the packages loaded into it, whose classes it finds by
// name; a class defined by an earlier package is not replaced by a later one.
// Packages load into the application's own domain unless their settings name
// another.
class AssetDomain {
public:
    static const std::shared_ptr<AssetDomain>& application();

    void add(std::shared_ptr<const rt::AssetLibrary> package);
    // The class (or bitmap, or font) of that name, searched in load order; empty when none has it.
    PackageClass find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const rt::AssetLibrary>> _packages;
};

}  // namespace hovrel
