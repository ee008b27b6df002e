/*
 * Holds a non-owning pointer to the socket factory in use; asking for it before one is installed
 * throws std::logic_error.
 */
#include "runtime/net/socket_factory.h"

#include <stdexcept>

namespace rt {
namespace {
SocketFactory* currentFactory = nullptr;
}

SocketFactory& SocketFactory::current() {
    if (currentFactory == nullptr) throw std::logic_error("no socket factory installed");
    return *currentFactory;
}

bool SocketFactory::hasCurrent() { return currentFactory != nullptr; }

void SocketFactory::setCurrent(SocketFactory* factory) { currentFactory = factory; }

}  // namespace rt
