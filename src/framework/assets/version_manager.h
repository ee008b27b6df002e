#pragma once

#include <map>
#include <string>

namespace hovrel {

// The URLs of external packages: the asset root, then the package's name,
// then its version query when one is known.
class VersionManager {
public:
    static VersionManager& singleton();

    const std::string& assetRoot() const { return _assetRoot; }
    void setAssetRoot(std::string root) { _assetRoot = std::move(root); }
    // Replaces the whole map from resource name to version text.
    void dataProvider(std::map<std::string, std::string> versions) { _versions = std::move(versions); }

    // assetRoot, resName, version(resName).
    std::string getUrl(const std::string& resName) const;
    // "?ver=" and the version text; "" when the name has none or an empty one.
    std::string version(const std::string& resName) const;

private:
    std::string _assetRoot;
    std::map<std::string, std::string> _versions;
};

}  // namespace hovrel
