/*
 * Keeps one process-wide map from extension id to factory, which createContext looks up and calls
 * anew each time, storing no context.
 */
#include "runtime/extensions/extension_registry.h"

#include <map>

namespace rt {
namespace {
// Built on first use, so registrations during static initialization find it ready.
std::map<std::string, ExtensionRegistry::Factory>& factories() {
    static std::map<std::string, ExtensionRegistry::Factory> instance;
    return instance;
}
}  // namespace

void ExtensionRegistry::add(const std::string& extensionId, Factory factory) {
    // Calling an empty std::function throws, so an empty factory unregisters the id instead.
    if (!factory) {
        remove(extensionId);
        return;
    }
    factories()[extensionId] = std::move(factory);
}

void ExtensionRegistry::remove(const std::string& extensionId) { factories().erase(extensionId); }

bool ExtensionRegistry::has(const std::string& extensionId) { return factories().contains(extensionId); }

std::shared_ptr<ExtensionContext> ExtensionRegistry::createContext(const std::string& extensionId,
                                                                   const std::string& contextType) {
    auto found = factories().find(extensionId);
    if (found == factories().end()) return nullptr;
    return found->second(contextType);
}

}  // namespace rt
