/*
 * Wraps an archive in a fixed header and checks that header before handing the archive back. Both
 * directions share one layout: mark, length, checksum, then the archive, so a change to one needs
 * the same change in the other.
 */
#include "userdata/RecordSeal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Brimlet::detail {
namespace {

constexpr char kMark[8] = {'B', 'R', 'I', 'M', 'R', 'E', 'C', '\1'};
constexpr size_t kHeaderSize = sizeof kMark + 8 + 8;

uint64_t Fnv1a(platform::ByteView bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

// Lowest byte first whatever the machine's own order: 300 is stored as 44, 1 and six zeros.
void PutU64(platform::Bytes& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t GetU64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{p[i]} << (8 * i);
    return v;
}

}  // namespace

platform::Bytes SealRecord(const platform::Bytes& archive) {
    platform::Bytes out(kMark, kMark + sizeof kMark);
    PutU64(out, archive.size());
    PutU64(out, Fnv1a(archive));
    out.insert(out.end(), archive.begin(), archive.end());
    return out;
}

std::optional<platform::ByteView> UnsealRecord(platform::ByteView file) {
    // The size is tested first because the reads below need all 24 header bytes.
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMark, sizeof kMark) != 0) return std::nullopt;
    const platform::ByteView archive = file.subspan(kHeaderSize);
    if (GetU64(file.data() + sizeof kMark) != archive.size()) return std::nullopt;
    if (GetU64(file.data() + sizeof kMark + 8) != Fnv1a(archive)) return std::nullopt;
    // This is a view into the caller's bytes, which have to outlive it.
    return archive;
}

}  // namespace Brimlet::detail
