/*
 * Serves one process-wide instance and looks versions up at the moment a URL is asked for, so a
 * later map change shows in later URLs.
 */
#include "framework/assets/version_manager.h"

#include "framework/misc/process_state.h"

namespace hovrel {

VersionManager& VersionManager::singleton() {
    static VersionManager instance;
    // Runs once, so the reset is registered a single time however often callers come.
    static const bool registered = [] {
        registerProcessStateReset([] { instance = VersionManager(); });
        return true;
    }();
    (void)registered;
    return instance;
}

std::string VersionManager::getUrl(const std::string& resName) const { return _assetRoot + resName + version(resName); }

std::string VersionManager::version(const std::string& resName) const {
    auto found = _versions.find(resName);
    if (found == _versions.end() || found->second.empty()) return "";
    return "?ver=" + found->second;
}

}  // namespace hovrel
