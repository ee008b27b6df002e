/*
 * Registers a factory under the extension id whose contexts report back to the owning
 * RecordingExtension. Calls from all its contexts land in one list in the order they were made,
 * told apart by context type. The contexts and the factory refer to the owner, so it must outlive
 * their use.
 */
#include "support/recording_extension.h"

#include "runtime/json/json.h"

#include <stdexcept>

namespace rt::testing {

class RecordingExtension::Context final : public ExtensionContext {
public:
    Context(RecordingExtension& owner, std::string contextType) : _owner(owner), _contextType(std::move(contextType)) {}

    Value call(const std::string& functionName, const std::vector<Value>& arguments) override {
        // Recording comes before the failure check, so a call that throws is still listed.
        _owner._calls.push_back({_contextType, functionName, arguments});
        if (_owner._failing) throw std::runtime_error("the extension failed");
        return nullptr;
    }

private:
    RecordingExtension& _owner;
    std::string _contextType;
};

RecordingExtension::RecordingExtension(std::string extensionId) : _extensionId(std::move(extensionId)) {
    ExtensionRegistry::add(_extensionId, [this](const std::string& contextType) {
        ++_contextsMade;
        return std::make_shared<Context>(*this, contextType);
    });
}

RecordingExtension::~RecordingExtension() { ExtensionRegistry::remove(_extensionId); }

}  // namespace rt::testing
