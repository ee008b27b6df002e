#pragma once

#include "runtime/fetch/url_fetcher.h"
#include "runtime/net/tcp_socket.h"
#include "runtime/storage/protected_key_store.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt::qt {

// The desktop services that the first frame does not need: the TCP socket and
// URL fetching (Qt's network library, with the name resolution, proxy and
// Kerberos libraries it loads) and the sealing of texts (libcrypto). The
// program does not link them: they are built into a module beside it, which
// is loaded at the first use of one of them (`onDemandServices()`), so that
// starting the program loads none of those libraries. Tests and tools link the
// same services directly.
class OnDemandServices {
public:
    virtual std::unique_ptr<TcpSocket> createTcpSocket(int connectTimeoutMs) const = 0;
    virtual std::unique_ptr<UrlFetcher> createUrlFetcher(std::size_t maxBytes) const = 0;

    // The functions of runtime/storage/protected_text.h.
    virtual std::string sealText(const ProtectedKey& key, std::string_view plain, std::string_view purpose) const = 0;
    virtual std::optional<std::string> openSealedText(const ProtectedKey& key, std::string_view sealed,
                                                      std::string_view purpose) const = 0;

protected:
    ~OnDemandServices() = default;
};

// The module's one entry point, a C function of this name and type: the
// module's services, which live as long as the process, or null when
// `version` is not the ON_DEMAND_SERVICES_VERSION the module was built with
// (a module left from another build). Raise the version whenever
// OnDemandServices changes.
inline constexpr int ON_DEMAND_SERVICES_VERSION = 1;
inline constexpr const char* ON_DEMAND_ENTRY_POINT = "hovrel_on_demand_services";
using OnDemandEntryPoint = const OnDemandServices* (*)(int version);

}  // namespace rt::qt
