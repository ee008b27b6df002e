/*
 * Writes a JSON value as log text in one walk that stops at a byte limit. The walkers for objects,
 * arrays and strings pass their output to raw(), which cuts the piece that no longer fits and
 * marks the writer full. They test that flag in their loops, so the rest of a large value is not
 * visited. A member with a secret name gets the mask, and its value is not read.
 */
#include "app/managers/api_log_text.h"

#include "app/managers/api_secret_mask.h"
#include "runtime/json/json.h"

#include <array>
#include <string_view>

namespace hovrel {
namespace {

// UTF-8 continuation bytes have the bits 10xxxxxx: 0xA9 & 0xC0 is 0x80, while ASCII and lead bytes
// give another result.
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Writes JSON text into a string until it holds `limit` bytes.
class BoundedWriter {
public:
    explicit BoundedWriter(std::size_t limit) : _limit(limit) {}

    bool full() const { return _full; }
    std::string take() { return std::move(_out); }

    void value(const rt::Json& value) {
        if (_full) return;
        if (value.is_object()) {
            object(value);
        } else if (value.is_array()) {
            array(value);
        } else if (value.is_string()) {
            text(value.get_ref<const std::string&>());
        } else {
            raw(value.dump());
        }
    }

private:
    void object(const rt::Json& value) {
        raw("{");
        bool first = true;
        for (const auto& [name, member] : value.get_ref<const rt::Json::object_t&>()) {
            if (_full) return;
            if (!first) raw(",");
            first = false;
            text(name);
            raw(":");
            if (isSecretMemberName(name)) {
                text(SECRET_MASK);
            } else {
                this->value(member);
            }
        }
        raw("}");
    }

    void array(const rt::Json& value) {
        raw("[");
        bool first = true;
        for (const auto& element : value) {
            if (_full) return;
            if (!first) raw(",");
            first = false;
            this->value(element);
        }
        raw("]");
    }

    // A string, escaped as dump() escapes it; only as much of it is read as
    // can still be written.
    void text(std::string_view text) {
        raw("\"");
        for (const char c : text) {
            if (_full) return;
            escaped(c);
        }
        raw("\"");
    }

    void escaped(char c) {
        switch (c) {
            case '"': raw("\\\""); return;
            case '\\': raw("\\\\"); return;
            case '\b': raw("\\b"); return;
            case '\f': raw("\\f"); return;
            case '\n': raw("\\n"); return;
            case '\r': raw("\\r"); return;
            case '\t': raw("\\t"); return;
            default: break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view HEX = "0123456789abcdef";
            const auto code = static_cast<unsigned char>(c);
            const std::array<char, 6> sequence{'\\', 'u', '0', '0', HEX[code >> 4], HEX[code & 0xF]};
            raw({sequence.data(), sequence.size()});
            return;
        }
        // Bytes from 0x80 up pass unchanged and singly, so the limit can fall between the bytes of
        // one character; dropPartialCharacter() repairs that.
        raw({&c, 1});
    }

    // Appends `piece`, or what fits of it; a cut never leaves half a character.
    void raw(std::string_view piece) {
        if (_full) return;
        // Text that fills the limit exactly is not yet cut; the writer becomes full at the first
        // piece that does not fit.
        if (_out.size() + piece.size() <= _limit) {
            _out.append(piece);
            return;
        }
        _out.append(piece.substr(0, _limit - _out.size()));
        dropPartialCharacter();
        _full = true;
    }

    // Steps back over continuation bytes to the last lead byte, whose value tells how long its
    // character should be. If "é" (C3 A9) was cut after C3, the length is 2 but one byte is there,
    // so it is dropped; a complete character stays.
    void dropPartialCharacter() {
        std::size_t lead = _out.size();
        while (lead > 0 && continuesCharacter(_out[lead - 1])) --lead;
        if (lead == 0) return;
        --lead;
        const auto first = static_cast<unsigned char>(_out[lead]);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (_out.size() - lead < length) _out.resize(lead);
    }

    std::string _out;
    std::size_t _limit;
    bool _full = false;
};

}  // namespace

std::string logTextOf(const rt::Json& value, std::size_t maxBytes, std::size_t answerBytes) {
    BoundedWriter writer(maxBytes);
    writer.value(value);
    if (!writer.full()) return writer.take();
    // `maxBytes` bounds the JSON text alone; the mark and the size note come on top of it.
    return writer.take() + CUT_MARK + " (cut; the answer came in " + std::to_string(answerBytes) + " bytes)";
}

}  // namespace hovrel
