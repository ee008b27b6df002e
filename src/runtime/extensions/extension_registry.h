#pragma once

#include "runtime/extensions/extension_context.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {

// The native extensions that the platform has, by extension id. A platform
// backend registers those it brings; a platform without an extension simply
// registers none under its id.
class ExtensionRegistry {
public:
    // Makes a context for the given context type; may give null.
    using Factory = std::function<std::shared_ptr<ExtensionContext>(const std::string& contextType)>;

    // Registers (or replaces) the extension `extensionId`.
    static void add(const std::string& extensionId, Factory factory);
    static void remove(const std::string& extensionId);
    static bool has(const std::string& extensionId);

    // A new context of the extension, or null when no such extension is
    // registered or it makes none.
    static std::shared_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                           const std::string& contextType);
};

}  // namespace rt
