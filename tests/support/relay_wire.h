#pragma once

#include "runtime/net/bytes.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace hovrel::testing {

// The relay wire as a test sees it, written apart from the client's own code so
// that a fault there shows.

// One frame around `payload`: 0xAA, the frame length (payload + 6) big-endian,
// the checksum byte, the payload.
rt::Bytes relayFrame(const rt::Bytes& payload);

// The parts one after the other.
rt::Bytes joinBytes(std::initializer_list<rt::Bytes> parts);

// A relay packet that the client wrote.
struct RelayPacket {
    int type = 0;                      // 1 register, 2 multicast, 3 broadcast
    std::string registerId;            // register
    std::vector<std::string> members;  // multicast
    rt::Bytes data;                    // multicast and broadcast
};

// Splits a byte stream written by the client into its frames and decodes the
// packet in each. Throws std::runtime_error on anything malformed: a bad
// marker or checksum, a cut-off frame, a packet that does not fill its frame.
std::vector<RelayPacket> readRelayPackets(const rt::Bytes& stream);

}  // namespace hovrel::testing
