/*
 * Packs and unpacks whole gzip streams in memory with zlib. Both functions set up a `z_stream`,
 * leave its release to a `ScopeExit` so that a throw frees it too, and trim their output to
 * `total_out`.
 */
#include "platform/core/Gzip.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

namespace Platform {
namespace {

// The added 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

/// The size that the stream's last four bytes announce. Only a hint, as the stream may be damaged.
std::size_t AnnouncedSize(ByteView stream)
{
    constexpr std::size_t BestPossibleRatio = 1032;
    std::size_t size = 0;
    // The size is stored low byte first, so it is read backwards: 00 01 00 00 gives 256.
    for (std::size_t i = 1; i <= 4 && i <= stream.size(); ++i)
        size = size << 8 | stream[stream.size() - i];
    return std::min(size, stream.size() * BestPossibleRatio);
}

} // namespace

Bytes Gzip(ByteView bytes)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const ScopeExit release([&z] { deflateEnd(&z); });

    // With room for the worst case, a single `deflate` call can finish the stream.
    Bytes stream(deflateBound(&z, bytes.size()));
    z.next_in = bytes.data();
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        throw IoException("Compression failed.");
    stream.resize(z.total_out);
    return stream;
}

Bytes Gunzip(ByteView stream, std::size_t maximumSize)
{
    z_stream z{};
    if (inflateInit2(&z, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit release([&z] { inflateEnd(&z); });

    // One spare byte tells a stream of exactly the maximum from a longer one.
    Bytes bytes(std::min(AnnouncedSize(stream), maximumSize) + 1);
    z.next_in = stream.data();
    z.avail_in = static_cast<uInt>(stream.size());
    for (;;) {
        // Set anew on each pass, as the `resize` below may move the buffer.
        z.next_out = bytes.data() + z.total_out;
        z.avail_out = static_cast<uInt>(bytes.size() - z.total_out);
        const int status = inflate(&z, Z_NO_FLUSH);
        if (z.total_out > maximumSize)
            throw FormatException("The gzip stream is larger than allowed.");
        if (status == Z_STREAM_END)
            break;
        // Output space left without the end of the stream means that the input ran out: it was cut
        // short.
        if (status != Z_OK || z.avail_out != 0)
            throw FormatException("The gzip stream is damaged.");
        // Under a maximum of 100, a buffer of 11 grows to 22, 44, 88 and 101. Once those 101 are
        // full, the size check above throws, so the loop ends.
        bytes.resize(std::min(bytes.size() * 2, maximumSize + 1));
    }
    bytes.resize(z.total_out);
    return bytes;
}

} // namespace Platform
