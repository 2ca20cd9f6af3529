// Writing build outputs. They are made again from content/ on every run, so a plain write is
// enough: no atomic rename and no flush to the disk, which would slow the build down.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Bytes.h"

namespace contentgen {

/// Creates the parent folders; throws RecipeError naming the file when it cannot be written.
void Write(const std::filesystem::path& path, platform::ByteView bytes);
inline void Write(const std::filesystem::path& path, std::string_view text) { Write(path, platform::AsBytes(text)); }

}  // namespace contentgen
