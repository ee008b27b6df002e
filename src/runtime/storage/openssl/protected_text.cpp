/*
 * Seals text with AES-256-GCM and opens it again, with Base64 as the outer form. Inside are the
 * nonce, the cipher text and the tag, in that order, and both functions depend on this layout. The
 * purpose is authenticated but not stored, so opening needs the same purpose as sealing. A cipher
 * failure while sealing throws, while text that does not pass the checks on opening gives nothing.
 */
#include "runtime/storage/protected_text.h"

#include "runtime/storage/secure_random.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rt {
namespace {
// The nonce length OpenSSL takes for GCM by default, so no call sets it; another size would need
// one.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("cannot make a cipher context");
    return context;
}

int checkedSize(std::size_t size) {
    // OpenSSL takes lengths as int. Half of INT_MAX also leaves room for Base64, which grows the
    // bytes by a third.
    if (size > static_cast<std::size_t>(INT_MAX / 2)) throw std::length_error("text too long to seal");
    return static_cast<int>(size);
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string toBase64(const std::vector<unsigned char>& bytes) {
    // Four characters for every three bytes begun: 28 bytes make 40 characters. The encoder also
    // writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        checkedSize(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX / 2)) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), bytesOf(text), static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // The decoder counts padding as zero bytes; drop them.
    std::size_t size = static_cast<std::size_t>(decoded);
    // "QQ==" decodes to three bytes, and its two padding signs leave one. The text has at least
    // four characters here, so looking at the last two stays in range.
    if (text.back() == '=') --size;
    if (text[text.size() - 2] == '=') --size;
    bytes.resize(size);
    return bytes;
}
}  // namespace

std::string sealText(const ProtectedKey& key, std::string_view plain, std::string_view purpose) {
    std::vector<unsigned char> sealed(NONCE_SIZE + plain.size() + TAG_SIZE);
    // A new nonce for each call: GCM loses its protection when a nonce is used twice with the same
    // key.
    fillSecureRandom(std::span(sealed.data(), NONCE_SIZE));
    auto context = newContext();
    int length = 0;
    unsigned char* cipherText = sealed.data() + NONCE_SIZE;
    // The order is fixed: key and nonce, the purpose (a null output marks it as data to
    // authenticate only), the text, the end, and then the tag, which exists only after the final
    // step. GCM does not pad, so the cipher text is as long as the plain text and the tag starts
    // right behind it.
    const bool ok =
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(purpose), checkedSize(purpose.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), cipherText, &length, bytesOf(plain), checkedSize(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipherText + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_SIZE),
                            cipherText + plain.size()) == 1;
    if (!ok) throw std::runtime_error("the cipher failed");
    return toBase64(sealed);
}

std::optional<std::string> openSealedText(const ProtectedKey& key, std::string_view sealedText, std::string_view purpose) {
    auto sealed = fromBase64(sealedText);
    // Even an empty text seals to 28 bytes. Refusing less keeps the subtraction below from
    // wrapping around.
    if (!sealed || sealed->size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    const std::size_t plainSize = sealed->size() - NONCE_SIZE - TAG_SIZE;
    unsigned char* cipherText = sealed->data() + NONCE_SIZE;
    std::string plain(plainSize, '\0');
    auto context = newContext();
    int length = 0;
    // The tag has to be set before the final step, which compares it. Until that succeeds `plain`
    // holds unverified text, so it is returned only afterwards. A wrong key, another purpose and a
    // changed byte all end the same way, with nothing.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed->data()) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(purpose), checkedSize(purpose.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, cipherText,
                          static_cast<int>(plainSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_SIZE),
                            cipherText + plainSize) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &length) == 1;
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace rt
