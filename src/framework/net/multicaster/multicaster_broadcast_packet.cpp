/*
 * Writes a broadcast after a size check, which comes first because the 16-bit length would wrap:
 * 65536 bytes would be announced as 0.
 */
#include "framework/net/multicaster/multicaster_broadcast_packet.h"

#include <string>

namespace hovrel {

MulticasterBroadcastPacket::MulticasterBroadcastPacket(const rt::Bytes& data) {
    if (data.size() > MAX_DATA_LENGTH) {
        throw PacketSizeError("broadcast data holds at most 65535 bytes, not " + std::to_string(data.size()));
    }
    writeByte(TYPE);
    writeUnsignedShort(static_cast<std::uint16_t>(data.size()));
    writeBytes(data);
}

}  // namespace hovrel
