#pragma once

#include "framework/net/packet.h"

#include <string_view>

namespace hovrel {

// Registers the sender at the relay: type 1, then the register id as UTF.
class MulticasterRegisterPacket : public Packet {
public:
    static constexpr std::uint8_t TYPE = 1;

    // Throws PacketSizeError when the id does not fit a UTF field.
    explicit MulticasterRegisterPacket(std::string_view registerId);
};

}  // namespace hovrel
