/*
 * Compares two SHA-1 functions on the same inputs and checks one of them against a known digest,
 * so that both cannot be wrong in the same way.
 */
#include "runtime/qt/qt_sha1_digest.h"
#include "runtime/storage/sha1_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace rt::qt {
namespace {

// The program's digest gives the device ids the cryptographic library gives.
TEST(QtSha1DigestTest, DigestsAsTheCryptographicLibraryDoes) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    // The length 11 is needed because a string built from the bare literal would end at the zero
    // byte.
    const std::string cases[] = {"", "abc", std::string("zero\0inside", 11), everyByte, std::string(1 << 20, 'x'),
                                 "1766000000000hovrel1.2345e+3070"};
    for (const auto& input : cases) EXPECT_EQ(qtSha1Hex(input), sha1Hex(input)) << input.size() << " bytes";
    EXPECT_EQ(qtSha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
}  // namespace rt::qt
