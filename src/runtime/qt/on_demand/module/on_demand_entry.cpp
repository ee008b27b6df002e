// The on-demand module's entry point: the Qt network backends and the sealing
// of texts, as the program reaches them through OnDemandServices.

#include "runtime/qt/network/qt_tcp_socket.h"
#include "runtime/qt/network/qt_url_fetcher.h"
#include "runtime/qt/on_demand/on_demand_services.h"
#include "runtime/storage/protected_text.h"

#include <type_traits>

namespace rt::qt {
namespace {

// Has no fields, so the one const instance made in the entry point below can serve any number of
// callers.
class ModuleServices final : public OnDemandServices {
public:
    std::unique_ptr<TcpSocket> createTcpSocket(int connectTimeoutMs) const override {
        return std::make_unique<QtTcpSocket>(connectTimeoutMs);
    }

    std::unique_ptr<UrlFetcher> createUrlFetcher(std::size_t maxBytes) const override {
        return std::make_unique<QtUrlFetcher>(maxBytes);
    }

    std::string sealText(const ProtectedKey& key, std::string_view plain, std::string_view purpose) const override {
        // The rt:: is needed: the bare name would find this member first, and the call would
        // recurse without end.
        return rt::sealText(key, plain, purpose);
    }

    std::optional<std::string> openSealedText(const ProtectedKey& key, std::string_view sealed,
                                              std::string_view purpose) const override {
        return rt::openSealedText(key, sealed, purpose);
    }
};

}  // namespace
}  // namespace rt::qt

// C linkage keeps the name unmangled, so that dlsym can find it by its plain text.
extern "C" __attribute__((visibility("default"))) const rt::qt::OnDemandServices* hovrel_on_demand_services(
    int version) {
    static const rt::qt::ModuleServices services;
    // Only an exact match will do, since a caller built with another class layout would call
    // through the wrong virtual table slots.
    return version == rt::qt::ON_DEMAND_SERVICES_VERSION ? &services : nullptr;
}

// The loader casts what dlsym returns without a check, so a change of signature has to stop the
// build here.
static_assert(std::is_same_v<decltype(&hovrel_on_demand_services), rt::qt::OnDemandEntryPoint>);
