/*
 * Checks the sealing of texts, the random source behind the test keys, and the SHA-1 digest.
 * Sealed texts differ at each call, so the tests compare no fixed output: they seal a text, open
 * it again, and expect an empty result when the key, the purpose or the text itself has changed.
 */
#include "runtime/storage/protected_text.h"
#include "runtime/storage/secure_random.h"
#include "runtime/storage/sha1_digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

ProtectedKey randomKey() {
    ProtectedKey key;
    fillSecureRandom(key);
    return key;
}

TEST(ProtectedText, SealedTextsOpenOnlyWithTheirKeyAndPurpose) {
    const auto key = randomKey();
    const std::vector<std::string> plains{"", "secret", "p\xC3\xA4ss w\xE5\xAF\x86rd", std::string(1000, 'x')};
    for (const auto& plain : plains) {
        const auto sealed = sealText(key, plain, "login");
        // An empty string is found at position 0 of every text, so this check would fail for the
        // empty plain text.
        if (!plain.empty()) {
            EXPECT_EQ(sealed.find(plain), std::string::npos);
        }
        EXPECT_EQ(openSealedText(key, sealed, "login"), plain);
        EXPECT_FALSE(openSealedText(randomKey(), sealed, "login"));
        EXPECT_FALSE(openSealedText(key, sealed, "other"));
    }
}

TEST(ProtectedText, EverySealDrawsAFreshNonce) {
    const auto key = randomKey();
    EXPECT_NE(sealText(key, "same", "login"), sealText(key, "same", "login"));
}

TEST(ProtectedText, AlteredOrMalformedTextsDoNotOpen) {
    const auto key = randomKey();
    const auto sealed = sealText(key, "secret", "login");
    std::string altered = sealed;
    // Picks 'B' where an 'A' stands and 'A' elsewhere, so the character really changes whatever
    // the random seal put there.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    const std::vector<std::string> bad{altered, sealed.substr(0, sealed.size() - 4), "AAAA", "", "abc", "!!!!!!!!",
                                       std::string(40, '=')};
    for (const auto& text : bad) {
        EXPECT_FALSE(openSealedText(key, text, "login")) << text;
    }
}

TEST(SecureRandom, FillsBuffersOfAnySizeToTheirEndAndNeverTheSameTwice) {
    std::vector<unsigned char> none;
    // An empty buffer has to be accepted without an error.
    fillSecureRandom(none);
    for (const std::size_t size : {std::size_t{32}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char> first(size), second(size);
        fillSecureRandom(first);
        fillSecureRandom(second);
        EXPECT_NE(first, second);
        // A partial fill taken for a whole one would leave the end zero.
        EXPECT_NE(std::vector<unsigned char>(first.end() - 16, first.end()), std::vector<unsigned char>(16));
    }
}

TEST(Sha1Digest, MatchesTheStandardTestVectors) {
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

}  // namespace
}  // namespace rt
