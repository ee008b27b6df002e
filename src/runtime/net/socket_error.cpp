/*
 * Maps a socket error number to a fixed text for logs; a number outside the known set is put into
 * the text itself, so 42 gives "socket error 42".
 */
#include "runtime/net/socket_error.h"

namespace rt {

std::string describeSocketError(int code) {
    switch (code) {
        case SOCKET_ERROR_CONNECTION_REFUSED: return "connection refused";
        case SOCKET_ERROR_HOST_NOT_FOUND: return "host not found";
        case SOCKET_ERROR_TIMED_OUT: return "connect timed out";
        case SOCKET_ERROR_ACCESS_DENIED: return "access denied";
        case SOCKET_ERROR_NETWORK: return "network failure";
        case SOCKET_ERROR_INVALID_ADDRESS: return "invalid address";
        case SOCKET_ERROR_OTHER: return "socket failure";
        default: return "socket error " + std::to_string(code);
    }
}

}  // namespace rt
