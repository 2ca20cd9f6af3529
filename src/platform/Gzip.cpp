/*
 * Packs and unpacks whole buffers in the gzip format through zlib. Compression reserves the
 * worst-case size and finishes in one call, while decompression grows its output step by step
 * because the final size is not known beforehand. Both take the entire input at once and release
 * the zlib state before returning.
 */
#include "platform/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "runtime/Log.h"

namespace platform {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's switch for the gzip wrapper
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

Bytes GzipCompress(ByteView plain) {
    z_stream zs{};
    Bytes out;
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        rt::LogError("Cannot start gzip compression");
        return out;
    }
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. With this
    // much room a single Z_FINISH call can complete.
    out.resize(deflateBound(&zs, static_cast<uLong>(plain.size())) + 32);
    zs.next_in = const_cast<Bytef*>(plain.data());
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        rt::LogError("gzip compression failed");
        // Even empty input compresses to a gzip header and trailer, so an empty result can only
        // mean failure.
        out.clear();
    }
    return out;
}

std::optional<Bytes> GzipDecompress(ByteView compressed, std::string_view what, std::size_t limit) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        rt::LogError("Cannot start gzip decompression of " + std::string(what));
        return std::nullopt;
    }
    Bytes out;
    zs.next_in = const_cast<Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());
    int rc = Z_OK;
    std::string failure;
    while (rc != Z_STREAM_END) {
        const std::size_t used = out.size();
        if (used >= limit) {
            failure = "larger than " + std::to_string(limit) + " bytes";
            break;
        }
        // With a limit of 100000 the steps are 65536 and then 34464 bytes; if the stream still has
        // not ended, the next pass reports it as too large.
        const std::size_t room = std::min(kChunk, limit - used);
        out.resize(used + room);
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Trims the part of the step that inflate left unused, so the size is again the count of
        // real bytes.
        out.resize(used + (room - zs.avail_out));
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR) {  // there was room to write, so it wants input that is not there
            failure = "cut short";
            break;
        }
        if (rc != Z_OK) {
            // Copied into a string here, before inflateEnd releases the stream.
            failure = zs.msg ? zs.msg : "damaged";
            break;
        }
    }
    inflateEnd(&zs);
    if (!failure.empty()) {
        rt::LogError("Cannot decompress " + std::string(what) + ": " + failure);
        return std::nullopt;
    }
    return out;
}

}  // namespace platform
