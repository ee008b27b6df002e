#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <stdexcept>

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

}  // namespace rt
