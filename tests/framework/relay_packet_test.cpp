/*
 * Builds relay packets and their frame header and compares them byte for byte with the wire
 * format. The header has six bytes: 0xAA, a big-endian 32-bit length and a checksum. A packet's
 * constructor writes its type byte and fields, and writing moves the position along, so a reader
 * has to rewind first through onSend() or setPosition(0).
 */
#include "framework/net/multicaster/multicaster_broadcast_packet.h"
#include "framework/net/multicaster/multicaster_multicast_packet.h"
#include "framework/net/multicaster/multicaster_register_packet.h"
#include "framework/net/relay_frame.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace hovrel {
namespace {

using Bytes = rt::Bytes;

TEST(RelayFrameTest, ChecksumMakesTheHeaderSumAMultipleOf256) {
    struct Case {
        std::uint32_t length;
        std::uint8_t checksum;
    };
    // For length 13, 0xAA + 0x0D = 0xB7, and the checksum 0x49 brings the sum to 0x100. For 0x56
    // the sum is 0x100 already, so the checksum is 0.
    for (const Case& c : {Case{13, 0x49}, Case{300, 0x29}, Case{16, 0x46}, Case{0x56, 0x00}, Case{0xFFFFFFFF, 0x5A}}) {
        EXPECT_EQ(relay_frame::checksum(c.length), c.checksum) << "length " << c.length;
    }
    // The length field counts the header as well as the payload: 7 + 6 = 13 = 0x0D.
    const auto header = relay_frame::header(7);
    EXPECT_EQ(Bytes(header.begin(), header.end()), (Bytes{0xAA, 0x00, 0x00, 0x00, 0x0D, 0x49}));
}

TEST(RelayFrameTest, APayloadFitsWhileItsFrameLengthFitsInThirtyTwoBits) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max() - 6ULL;
    EXPECT_TRUE(relay_frame::fitsInFrame(0));
    EXPECT_TRUE(relay_frame::fitsInFrame(largest));
    EXPECT_FALSE(relay_frame::fitsInFrame(largest + 1));
}

TEST(RelayPacketTest, RegisterPacketIsTypeOneAndTheIdAsUtf) {
    MulticasterRegisterPacket packet("ab-c");
    EXPECT_EQ(packet.bytes(), (Bytes{0x01, 0x00, 0x04, 0x61, 0x62, 0x2D, 0x63}));
}

TEST(RelayPacketTest, MulticastPacketListsItsMembersThenTheData) {
    MulticasterMulticastPacket packet({"api", "control"}, Bytes{0x78, 0x9C, 0x00});
    const Bytes expected{0x02, 0x00, 0x02,                                      // type, two members
                         0x00, 0x03, 'a',  'p',  'i',                           //
                         0x00, 0x07, 'c',  'o',  'n',  't', 'r', 'o', 'l',      //
                         0x00, 0x00, 0x00, 0x03, 0x78, 0x9C, 0x00};             // data length, data
    EXPECT_EQ(packet.bytes(), expected);

    packet.onSend();
    EXPECT_EQ(packet.position(), 0u);
    EXPECT_EQ(packet.readUnsignedByte(), MulticasterMulticastPacket::TYPE);
    EXPECT_EQ(packet.readUnsignedShort(), 2);
    EXPECT_EQ(packet.readUTF(), "api");
    EXPECT_EQ(packet.readUTF(), "control");
    // The argument is evaluated first, so the length is consumed before the data it describes.
    EXPECT_EQ(packet.readBytes(packet.readUnsignedInt()), (Bytes{0x78, 0x9C, 0x00}));
    EXPECT_EQ(packet.bytesAvailable(), 0u);
    EXPECT_THROW(packet.readUnsignedByte(), std::out_of_range);
}

TEST(RelayPacketTest, BroadcastPacketHasASixteenBitLength) {
    MulticasterBroadcastPacket packet(Bytes{1, 2, 3});
    EXPECT_EQ(packet.bytes(), (Bytes{0x03, 0x00, 0x03, 1, 2, 3}));
    EXPECT_EQ(MulticasterBroadcastPacket(Bytes(0xFFFF, 7)).length(), 3u + 0xFFFF);
}

TEST(RelayPacketTest, FieldsThatDoNotFitAreRefused) {
    const std::string longest(Packet::MAX_UTF_LENGTH, 'm');
    EXPECT_NO_THROW(MulticasterRegisterPacket{longest});
    EXPECT_THROW(MulticasterRegisterPacket{longest + "m"}, PacketSizeError);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((MulticasterMulticastPacket{{"api", longest + "m"}, Bytes{1}}), PacketSizeError);
    // 65536 is one more than a 16-bit length can hold; cut to 16 bits it would read as 0.
    EXPECT_THROW(MulticasterBroadcastPacket{Bytes(0x10000, 7)}, PacketSizeError);
    EXPECT_THROW((MulticasterMulticastPacket{std::vector<std::string>(0x10000, "a"), Bytes{}}), PacketSizeError);
}

TEST(RelayPacketTest, WritesAtThePositionOverwriteAndReadsOfACutFieldConsumeNothing) {
    Packet packet;
    packet.writeUnsignedInt(0x01020304);
    packet.setPosition(1);
    // Bytes 1 and 2 are replaced and byte 3 stays; the packet does not grow.
    packet.writeUnsignedShort(0xAABB);
    EXPECT_EQ(packet.bytes(), (Bytes{0x01, 0xAA, 0xBB, 0x04}));

    Packet cut;
    cut.writeUnsignedShort(5);
    cut.writeBytes(Bytes{'a', 'b'});
    cut.setPosition(0);
    // The field announces five bytes but two follow. The length already read is given back, so the
    // position is 0 again.
    EXPECT_THROW(cut.readUTF(), std::out_of_range);
    EXPECT_EQ(cut.position(), 0u);
}

}  // namespace
}  // namespace hovrel
