// gzip streams (zlib): the level tables travel compressed. Decompression stops at a size limit,
// so a small hostile file cannot expand into all of memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/Bytes.h"

namespace platform {

/// Default cap on a decompressed stream: far above any level table.
inline constexpr std::size_t kGzipDefaultLimit = 64u << 20;

Bytes GzipCompress(ByteView plain);

/// The decompressed bytes, or nothing (with a logged error naming `what`) when the stream is not
/// gzip, is damaged or cut short, or would exceed `limit` bytes.
std::optional<Bytes> GzipDecompress(ByteView compressed, std::string_view what = "gzip data",
                                    std::size_t limit = kGzipDefaultLimit);

}  // namespace platform
