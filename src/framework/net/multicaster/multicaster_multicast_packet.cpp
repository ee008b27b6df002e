/*
 * Builds a multicast in two passes: the first only measures and refuses, the second writes, so a
 * refused one leaves nothing half written.
 */
#include "framework/net/multicaster/multicaster_multicast_packet.h"

#include "framework/net/relay_frame.h"

namespace hovrel {
namespace {
void checkFits(const std::vector<std::string>& members, const rt::Bytes& data) {
    if (members.size() > MulticasterMulticastPacket::MAX_MEMBERS) {
        throw PacketSizeError("a multicast names at most 65535 members, not " + std::to_string(members.size()));
    }
    // Type, member count and data length take 7 bytes. With members "ab" and "cde" and 10 data
    // bytes the sum is 17 + 4 + 5 = 26. Counting in 64 bits keeps it from wrapping where sizes are
    // 32-bit.
    std::uint64_t length = 1 + 2 + 4 + std::uint64_t{data.size()};
    for (const auto& member : members) {
        if (member.size() > Packet::MAX_UTF_LENGTH) {
            throw PacketSizeError("a member name holds at most 65535 bytes, not " + std::to_string(member.size()));
        }
        length += 2 + member.size();
    }
    if (!relay_frame::fitsInFrame(length)) {
        throw PacketSizeError("a multicast of " + std::to_string(length) + " bytes does not fit in a frame");
    }
}
}  // namespace

MulticasterMulticastPacket::MulticasterMulticastPacket(const std::vector<std::string>& members,
                                                       const rt::Bytes& data) {
    checkFits(members, data);
    writeByte(TYPE);
    writeUnsignedShort(static_cast<std::uint16_t>(members.size()));
    for (const auto& member : members) writeUTF(member);
    writeUnsignedInt(static_cast<std::uint32_t>(data.size()));
    writeBytes(data);
}

}  // namespace hovrel
