// The envelope of every record file: a mark, the length and a checksum of the archive inside,
// so a cut-short or garbled file is refused before the archive is read.
#pragma once

#include <optional>

#include "platform/Bytes.h"

namespace Brimlet::detail {

platform::Bytes SealRecord(const platform::Bytes& archive);
/// The archive inside, or nothing when the envelope is not whole.
std::optional<platform::ByteView> UnsealRecord(platform::ByteView file);

}  // namespace Brimlet::detail
