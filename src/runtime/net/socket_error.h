#pragma once

#include <string>

namespace rt {

// Error numbers that a TCP socket reports with its failure notification.
inline constexpr int SOCKET_ERROR_CONNECTION_REFUSED = 1;
inline constexpr int SOCKET_ERROR_HOST_NOT_FOUND = 2;
// The connect did not complete within the platform's connect time-out.
inline constexpr int SOCKET_ERROR_TIMED_OUT = 3;
inline constexpr int SOCKET_ERROR_ACCESS_DENIED = 4;
// The network failed under an established or pending connection.
inline constexpr int SOCKET_ERROR_NETWORK = 5;
inline constexpr int SOCKET_ERROR_INVALID_ADDRESS = 6;
inline constexpr int SOCKET_ERROR_OTHER = 7;

// A short English description of an error number, for log lines.
std::string describeSocketError(int code);

}  // namespace rt
