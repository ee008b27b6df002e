#include "runtime/net/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace rt {
namespace {
// zlib counts in 32-bit unsigned units; larger buffers go through in slices.
constexpr std::size_t kSliceLimit = std::numeric_limits<uInt>::max();
// The least an inflated stream is given at first; most answers fit.
constexpr std::size_t kFirstOutputBytes = 16 * 1024;

std::string describe(const z_stream& stream, int code) {
    std::string text = "zlib: ";
    text += stream.msg != nullptr ? stream.msg : zError(code);
    return text;
}

[[noreturn]] void throwTooLarge(std::size_t maxSize) {
    throw ZlibError("zlib: inflates to more than " + std::to_string(maxSize) + " bytes");
}
}  // namespace

// One zlib inflate state, started once and reset for each stream.
class ZlibInflater::Stream {
public:
    Stream() {
        if (inflateInit(&_stream) != Z_OK) throw ZlibError("zlib: cannot start inflating");
    }
    ~Stream() { inflateEnd(&_stream); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Inflates `stream` into the front of `buffer` (of `capacity` bytes),
    // which grows by doubling as it fills, and gives the number of bytes
    // inflated.
    std::size_t inflateInto(const Bytes& stream, std::size_t maxSize, std::unique_ptr<std::uint8_t[]>& buffer,
                            std::size_t& capacity) {
        if (inflateReset(&_stream) != Z_OK) throw ZlibError("zlib: cannot start inflating");
        // What a stream that failed left unread is not this stream's.
        _stream.next_in = nullptr;
        _stream.avail_in = 0;
        // Room for one byte past the bound is how inflating past it shows.
        const std::size_t ceiling = maxSize == std::numeric_limits<std::size_t>::max() ? maxSize : maxSize + 1;
        const std::size_t first = std::min(ceiling, std::max<std::size_t>(kFirstOutputBytes, stream.size() * 4));
        std::size_t produced = 0;
        if (capacity < first) grow(buffer, capacity, first, produced);
        std::size_t consumed = 0;
        int code = Z_OK;
        while (code != Z_STREAM_END) {
            if (_stream.avail_in == 0 && consumed < stream.size()) {
                const std::size_t slice = std::min(stream.size() - consumed, kSliceLimit);
                _stream.next_in = const_cast<Bytef*>(stream.data() + consumed);
                _stream.avail_in = static_cast<uInt>(slice);
                consumed += slice;
            }
            if (produced == capacity) {
                if (capacity >= ceiling) throwTooLarge(maxSize);
                grow(buffer, capacity, std::min(ceiling, std::max<std::size_t>(1, capacity * 2)), produced);
            }
            const std::size_t room = std::min(capacity - produced, kSliceLimit);
            _stream.next_out = buffer.get() + produced;
            _stream.avail_out = static_cast<uInt>(room);
            code = ::inflate(&_stream, Z_NO_FLUSH);
            if (code == Z_BUF_ERROR && _stream.avail_in == 0) throw ZlibError("zlib: stream cut short");
            if (code != Z_OK && code != Z_STREAM_END) throw ZlibError(describe(_stream, code));
            produced += room - _stream.avail_out;
            if (produced > maxSize) throwTooLarge(maxSize);
        }
        if (_stream.avail_in != 0 || consumed != stream.size()) throw ZlibError("zlib: bytes after the end of the stream");
        return produced;
    }

private:
    // A larger buffer, left unfilled but for the `produced` bytes moved over.
    static void grow(std::unique_ptr<std::uint8_t[]>& buffer, std::size_t& capacity, std::size_t size,
                     std::size_t produced) {
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        if (produced != 0) std::memcpy(larger.get(), buffer.get(), produced);
        buffer = std::move(larger);
        capacity = size;
    }

    z_stream _stream{};
};

Bytes zlibCompress(const Bytes& data) {
    if (data.size() > std::numeric_limits<uLong>::max()) throw ZlibError("zlib: input too large");
    uLongf capacity = compressBound(static_cast<uLong>(data.size()));
    Bytes out(capacity);
    const int code = compress2(out.data(), &capacity, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    if (code != Z_OK) throw ZlibError(std::string("zlib: ") + zError(code));
    out.resize(capacity);
    return out;
}

Bytes zlibDecompress(const Bytes& stream, std::size_t maxSize) {
    ZlibInflater inflater(0);
    const std::string_view inflated = inflater.inflate(stream, maxSize);
    return Bytes(inflated.begin(), inflated.end());
}

ZlibInflater::ZlibInflater(std::size_t keptBytes) : _keptBytes(keptBytes) {}

ZlibInflater::~ZlibInflater() = default;

std::string_view ZlibInflater::inflate(const Bytes& stream, std::size_t maxSize) {
    if (!_stream) _stream = std::make_unique<Stream>();
    const std::size_t produced = _stream->inflateInto(stream, maxSize, _buffer, _bufferBytes);
    return {reinterpret_cast<const char*>(_buffer.get()), produced};
}

void ZlibInflater::trim() {
    if (_bufferBytes <= _keptBytes) return;
    _buffer.reset();
    _bufferBytes = 0;
}

}  // namespace rt
