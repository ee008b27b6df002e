#include "runtime/net/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace rt {
namespace {
// zlib counts in 32-bit unsigned units; larger buffers go through in slices.
constexpr std::size_t kSliceLimit = std::numeric_limits<uInt>::max();

class InflateStream {
public:
    InflateStream() {
        if (inflateInit(&_stream) != Z_OK) throw ZlibError("zlib: cannot start inflating");
    }
    ~InflateStream() { inflateEnd(&_stream); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream* operator->() { return &_stream; }
    z_stream* get() { return &_stream; }

private:
    z_stream _stream{};
};

std::string describe(const z_stream& stream, int code) {
    std::string text = "zlib: ";
    text += stream.msg != nullptr ? stream.msg : zError(code);
    return text;
}
}  // namespace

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
    InflateStream inflater;
    Bytes out;
    std::array<std::uint8_t, 64 * 1024> chunk{};
    std::size_t consumed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        if (inflater->avail_in == 0) {
            if (consumed == stream.size()) throw ZlibError("zlib: stream cut short");
            const std::size_t slice = std::min(stream.size() - consumed, kSliceLimit);
            inflater->next_in = const_cast<Bytef*>(stream.data() + consumed);
            inflater->avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        inflater->next_out = chunk.data();
        inflater->avail_out = static_cast<uInt>(chunk.size());
        code = inflate(inflater.get(), Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) throw ZlibError(describe(*inflater.get(), code));
        const std::size_t produced = chunk.size() - inflater->avail_out;
        if (out.size() + produced > maxSize) {
            throw ZlibError("zlib: inflates to more than " + std::to_string(maxSize) + " bytes");
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    if (inflater->avail_in != 0 || consumed != stream.size()) throw ZlibError("zlib: bytes after the end of the stream");
    return out;
}

}  // namespace rt
