#include "runtime/net/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace rt {
namespace {
// zlib counts in 32-bit unsigned units; larger buffers go through in slices.
constexpr std::size_t kSliceLimit = std::numeric_limits<uInt>::max();
// The least an inflated stream is given at first; most answers fit.
constexpr std::size_t kFirstOutputBytes = 16 * 1024;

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
    // Room for one byte past the bound is how inflating past it shows.
    const std::size_t ceiling = maxSize == std::numeric_limits<std::size_t>::max() ? maxSize : maxSize + 1;
    // One buffer that inflate writes into, doubled whenever it fills.
    Bytes out(std::min(ceiling, std::max<std::size_t>(kFirstOutputBytes, stream.size() * 4)));
    std::size_t produced = 0;
    std::size_t consumed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        if (inflater->avail_in == 0 && consumed < stream.size()) {
            const std::size_t slice = std::min(stream.size() - consumed, kSliceLimit);
            inflater->next_in = const_cast<Bytef*>(stream.data() + consumed);
            inflater->avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        if (produced == out.size()) {
            if (out.size() == ceiling) throw ZlibError("zlib: inflates to more than " + std::to_string(maxSize) + " bytes");
            out.resize(std::min(ceiling, std::max<std::size_t>(1, out.size() * 2)));
        }
        const std::size_t room = std::min(out.size() - produced, kSliceLimit);
        inflater->next_out = out.data() + produced;
        inflater->avail_out = static_cast<uInt>(room);
        code = inflate(inflater.get(), Z_NO_FLUSH);
        if (code == Z_BUF_ERROR && inflater->avail_in == 0) throw ZlibError("zlib: stream cut short");
        if (code != Z_OK && code != Z_STREAM_END) throw ZlibError(describe(*inflater.get(), code));
        produced += room - inflater->avail_out;
        if (produced > maxSize) throw ZlibError("zlib: inflates to more than " + std::to_string(maxSize) + " bytes");
    }
    if (inflater->avail_in != 0 || consumed != stream.size()) throw ZlibError("zlib: bytes after the end of the stream");
    out.resize(produced);
    return out;
}

}  // namespace rt
