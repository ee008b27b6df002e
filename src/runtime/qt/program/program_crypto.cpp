// The program's digest and sealing, in place of the cryptographic library that
// tests and tools link (hovrel_crypto): the digest from Qt Core, which is
// loaded anyway, the sealing from the on-demand module, loaded at the first
// seal or open.

#include "runtime/qt/on_demand/on_demand_module.h"
#include "runtime/qt/qt_sha1_digest.h"
#include "runtime/storage/protected_text.h"
#include "runtime/storage/sha1_digest.h"

#include <stdexcept>

namespace rt {

std::string sha1Hex(std::string_view bytes) { return qt::qtSha1Hex(bytes); }

std::string sealText(const ProtectedKey& key, std::string_view plain, std::string_view purpose) {
    const qt::OnDemandServices* services = qt::onDemandServices();
    if (services == nullptr) throw std::runtime_error("sealing is unavailable without the on-demand services module");
    return services->sealText(key, plain, purpose);
}

// Without the module nothing opens (the loader has said why), as with a text
// sealed under another key.
std::optional<std::string> openSealedText(const ProtectedKey& key, std::string_view sealed, std::string_view purpose) {
    const qt::OnDemandServices* services = qt::onDemandServices();
    return services != nullptr ? services->openSealedText(key, sealed, purpose) : std::nullopt;
}

}  // namespace rt
