#pragma once

#include <memory>
#include <string>

namespace hovrel {

class AssetDomain;

// How an external package is loaded: from "url", registered under "resId"
// (the URL when empty), with the loading options "checkPolicyFile" and
// "domain" (the class domain that receives the package's classes; the
// application's own when none). This platform asks no server for a
// cross-domain policy (packages are data, never code), so checkPolicyFile is
// carried but changes nothing, and it has no security domains.
struct AssetsLoaderSettings {
    std::string url;
    std::string resId;
    bool checkPolicyFile = false;
    std::shared_ptr<AssetDomain> domain;
};

}  // namespace hovrel
