#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace rt {

// A zlib stream that cannot be read: damaged, cut short, followed by other
// bytes, or inflating past the allowed size.
class ZlibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compresses `data` as one zlib stream (RFC 1950: header, deflate data,
// Adler-32), with no length prefix.
Bytes zlibCompress(const Bytes& data);

// Inflates one whole zlib stream. Throws ZlibError when the stream is not
// exactly one valid stream or when it inflates to more than `maxSize` bytes;
// inflating stops at that bound, so a hostile stream allocates no more.
Bytes zlibDecompress(const Bytes& stream, std::size_t maxSize);

// Inflates whole zlib streams one after another, as zlibDecompress does, into
// one buffer and one zlib state that it keeps from one stream to the next, so
// that a run of streams allocates neither again. A buffer that had to grow
// beyond `keptBytes` is given back by trim().
class ZlibInflater {
public:
    explicit ZlibInflater(std::size_t keptBytes);
    ~ZlibInflater();
    ZlibInflater(const ZlibInflater&) = delete;
    ZlibInflater& operator=(const ZlibInflater&) = delete;

    // The inflated bytes, valid until the next inflate() or trim(). Throws
    // ZlibError as zlibDecompress does.
    std::string_view inflate(const Bytes& stream, std::size_t maxSize);
    // Gives back the buffer when it is larger than the kept size.
    void trim();

    std::size_t bufferBytes() const { return _bufferBytes; }

private:
    class Stream;

    std::size_t _keptBytes;
    std::unique_ptr<Stream> _stream;
    // Grown without being filled first: inflate writes every byte read back.
    std::unique_ptr<std::uint8_t[]> _buffer;
    std::size_t _bufferBytes = 0;
};

}  // namespace rt
