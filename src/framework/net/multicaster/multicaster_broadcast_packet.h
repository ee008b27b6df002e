#pragma once

#include "framework/net/packet.h"

namespace hovrel {

// Data for every member of the relay: type 3, the data length (16-bit) and the
// data.
class MulticasterBroadcastPacket : public Packet {
public:
    static constexpr std::uint8_t TYPE = 3;
    static constexpr std::size_t MAX_DATA_LENGTH = 0xFFFF;

    // Throws PacketSizeError when the data is longer than MAX_DATA_LENGTH.
    explicit MulticasterBroadcastPacket(const rt::Bytes& data);
};

}  // namespace hovrel
