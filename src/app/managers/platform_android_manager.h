#pragma once

#include <string>

namespace hovrel {

// The screens' entry to the push-message extension; the extension wrapper is
// made at the first call and kept.
class PlatformAndroidManager {
public:
    static void subscribe(const std::string& id, const std::string& server, int port);
    static void unsubscribe(const std::string& id);
};

}  // namespace hovrel
