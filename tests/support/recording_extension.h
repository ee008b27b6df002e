#pragma once

#include "runtime/extensions/extension_registry.h"

#include <string>
#include <vector>

namespace rt::testing {

// A native extension registered under `extensionId` for the object's
// lifetime. Every context it makes records the calls made on it.
class RecordingExtension {
public:
    struct Call {
        std::string contextType;
        std::string functionName;
        std::vector<ExtensionContext::Value> arguments;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingExtension(std::string extensionId);
    ~RecordingExtension();
    RecordingExtension(const RecordingExtension&) = delete;
    RecordingExtension& operator=(const RecordingExtension&) = delete;

    const std::vector<Call>& calls() const { return _calls; }
    int contextsMade() const { return _contextsMade; }
    // Makes every later call throw std::runtime_error after recording it.
    void setFailing(bool failing) { _failing = failing; }

private:
    class Context;

    std::string _extensionId;
    std::vector<Call> _calls;
    int _contextsMade = 0;
    bool _failing = false;
};

}  // namespace rt::testing
