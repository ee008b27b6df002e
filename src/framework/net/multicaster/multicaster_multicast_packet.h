#pragma once

#include "framework/net/packet.h"

#include <string>
#include <vector>

namespace hovrel {

// Data for named members of the relay: type 2, the member count (16-bit), each
// member as UTF, the data length (32-bit) and the data. With one member it is a
// unicast.
class MulticasterMulticastPacket : public Packet {
public:
    static constexpr std::uint8_t TYPE = 2;
    static constexpr std::size_t MAX_MEMBERS = 0xFFFF;

    // Throws PacketSizeError when a member does not fit a UTF field, when there
    // are more than MAX_MEMBERS members, or when the packet would not fit in a
    // frame. Nothing is built in that case.
    MulticasterMulticastPacket(const std::vector<std::string>& members, const rt::Bytes& data);
};

}  // namespace hovrel
