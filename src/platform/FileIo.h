// Whole-file reads and atomic whole-file writes: a write goes to a temporary file beside the
// target, is flushed to the disk and then renamed over it, so a crash or a full disk never
// leaves a cut-short file where a good one was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace platform {

enum class WriteResult {
    Ok,
    DiskFull,  ///< no space or quota left: the caller may offer to free space and retry
    Failed,
};

/// Replaces `path` with `bytes`, creating missing parent folders. On failure the old file is
/// untouched, the temporary file is removed and an error naming the file is logged.
WriteResult WriteFileAtomic(const std::filesystem::path& path, ByteView bytes);

/// The file's bytes, or nothing (with a logged error) when it cannot be read.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

/// A free name beside the file for keeping its damaged contents: "X.damaged", then
/// "X.damaged1", "X.damaged2", …
std::filesystem::path FreeAsideName(const std::filesystem::path& path);

/// Renames an unreadable file to its free aside name, so it is kept for inspection and no longer
/// read; the new name, or nothing (logged) when it cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

/// Empty when `folder` exists (or can be made) and a file can be written in it; else why not.
/// Nothing is logged: the caller decides how to tell.
std::string CheckWritableFolder(const std::filesystem::path& folder);

/// True for the errno values that mean the disk or the user's quota is full.
bool IsDiskFullError(int error);

}  // namespace platform
