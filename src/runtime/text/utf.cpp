/*
 * Converts between UTF-8 and UTF-16 and checks UTF-8, all built on one decoder and one encoder.
 * The decoder moves on by at least one byte at each call and gives U+FFFD for a fault, so the
 * loops end on any input and malformed text never stops a conversion. The well-formedness check
 * runs the same decoder, which keeps its verdict in step with the repair.
 */
#include "runtime/text/utf.h"

#include <cstdint>
#include <cstring>

namespace rt {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one code point at `i`, advancing `i`.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return REPLACEMENT;
    }
    std::size_t k = i + 1;
    for (int n = 0; n < extra; ++n, ++k) {
        if (k >= s.size() || (byte(k) & 0xC0) != 0x80) {
            // A broken sequence ends before the byte that does not continue it, so that byte is
            // decoded on its own: E2 82 41 gives one U+FFFD and then "A".
            i = k;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    // Refuses overlong forms, values past the Unicode range and surrogates. C0 80 decodes to 0,
    // below the two-byte minimum of 0x80, so the two bytes become a single U+FFFD.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a unit written uses up at least one byte, and a surrogate pair uses
    // four.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // For U+1F600 the offset is 0xF600: its upper bits 0x3D give D83D and its lower ten
            // bits 0x200 give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, REPLACEMENT);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string wellFormedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i++]);
        } else {
            appendUtf8(out, decodeUtf8(utf8, i));
        }
    }
    return out;
}

bool isWellFormedUtf8(std::string_view utf8) {
    constexpr std::string_view encodedReplacement = "\xEF\xBF\xBD";
    // Eight bytes at a time while they are all ASCII, as most of a JSON text is.
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    for (std::size_t i = 0; i < utf8.size();) {
        if (std::uint64_t word = 0; i + sizeof word <= utf8.size()) {
            // memcpy reads the word at any alignment, and byte order does not matter because the
            // mask tests the same bit in each byte.
            std::memcpy(&word, utf8.data() + i, sizeof word);
            if ((word & highBits) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // U+FFFD itself is well formed; any other replacement marks a fault.
        if (decodeUtf8(utf8, i) == REPLACEMENT && utf8.substr(start, i - start) != encodedReplacement) return false;
    }
    return true;
}

// Converts the whole text just to count it, so a call costs an allocation and a full pass; a
// malformed sequence counts as one unit.
std::size_t utf16Length(std::string_view utf8) { return toUtf16(utf8).size(); }

}  // namespace rt
