/*
 * Writes the type byte first; the id follows behind its byte count.
 */
#include "framework/net/multicaster/multicaster_register_packet.h"

namespace hovrel {

MulticasterRegisterPacket::MulticasterRegisterPacket(std::string_view registerId) {
    writeByte(TYPE);
    writeUTF(registerId);
}

}  // namespace hovrel
