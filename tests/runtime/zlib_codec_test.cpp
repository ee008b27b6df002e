/*
 * Checks zlib compression and two ways back: a one-shot call and an inflater that keeps its buffer
 * from one stream to the next. Both take the largest output allowed and throw ZlibError when a
 * stream is malformed, incomplete or longer than that. The inflater must work again after such a
 * failure and after trim() has released its buffer.
 */
#include "runtime/net/zlib_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

TEST(ZlibCodecTest, RoundTripsAsOneZlibStream) {
    std::string text = "{\"name\":\"客厅灯\",\"seq\":1}";
    // The repetition is what lets the stream come out shorter than the text, as checked below.
    for (int i = 0; i < 2000; ++i) text += "多字节 ";
    const Bytes stream = zlibCompress(bytesOf(text));
    ASSERT_GE(stream.size(), 6u);
    EXPECT_EQ(stream[0], 0x78);  // zlib header, no length prefix
    EXPECT_LT(stream.size(), text.size());
    EXPECT_EQ(textOf(zlibDecompress(stream, text.size())), text);
    // Empty input still makes a stream, and a limit of 0 admits its empty output.
    EXPECT_TRUE(zlibDecompress(zlibCompress({}), 0).empty());
}

TEST(ZlibCodecTest, RefusesStreamsThatAreDamagedCutIncompleteOrTooLarge) {
    const Bytes good = zlibCompress(Bytes(100000, 'a'));
    Bytes damaged = good;
    damaged[damaged.size() / 2] ^= 0xFF;
    // The last byte belongs to the checksum that ends a zlib stream.
    damaged.back() ^= 0xFF;
    // Takes three of the four checksum bytes, so the compressed data is whole and only the end is
    // missing.
    const Bytes cut(good.begin(), good.end() - 3);
    Bytes trailing = good;
    trailing.push_back(0);

    EXPECT_THROW(zlibDecompress(bytesOf("not zlib at all"), 1 << 20), ZlibError);
    EXPECT_THROW(zlibDecompress(damaged, 1 << 20), ZlibError);
    EXPECT_THROW(zlibDecompress(cut, 1 << 20), ZlibError);
    EXPECT_THROW(zlibDecompress(trailing, 1 << 20), ZlibError);
    EXPECT_THROW(zlibDecompress({}, 1 << 20), ZlibError);
    // The limit is inclusive: 100000 bytes fail at 99999 and pass at 100000.
    EXPECT_THROW(zlibDecompress(good, 99999), ZlibError);
    EXPECT_EQ(zlibDecompress(good, 100000).size(), 100000u);
}

TEST(ZlibInflaterTest, InflatesOneStreamAfterAnotherAndKeepsItsBufferUpToItsBound) {
    ZlibInflater inflater(64 * 1024);
    const std::string small(20000, 's');
    const std::string large(200000, 'l');
    EXPECT_EQ(inflater.inflate(zlibCompress(bytesOf(small)), 1 << 20), small);
    const std::size_t kept = inflater.bufferBytes();
    inflater.trim();
    EXPECT_EQ(inflater.bufferBytes(), kept);
    EXPECT_GE(kept, small.size());

    // A stream that fails leaves nothing behind for the next one.
    EXPECT_THROW(inflater.inflate(bytesOf("not zlib at all"), 1 << 20), ZlibError);
    Bytes cut = zlibCompress(bytesOf(large));
    cut.resize(cut.size() / 2);
    EXPECT_THROW(inflater.inflate(cut, 1 << 20), ZlibError);
    EXPECT_THROW(inflater.inflate(zlibCompress(bytesOf(large)), large.size() - 1), ZlibError);

    EXPECT_EQ(inflater.inflate(zlibCompress(bytesOf(large)), 1 << 20), large);
    // The output of 200000 bytes took the buffer past its bound of 65536, so trim() releases all
    // of it, where it kept the smaller one above.
    EXPECT_GT(inflater.bufferBytes(), 64u * 1024);
    inflater.trim();
    EXPECT_EQ(inflater.bufferBytes(), 0u);
    EXPECT_EQ(inflater.inflate(zlibCompress({}), 0), "");
    EXPECT_EQ(inflater.inflate(zlibCompress(bytesOf(small)), small.size()), small);
}

}  // namespace
}  // namespace rt
