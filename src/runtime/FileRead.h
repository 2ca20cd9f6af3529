// Whole-file reads that report every failure (a missing file, a folder, a read error) as an error
// text instead of throwing, so a bad path never stops the caller.
#pragma once

#include <filesystem>
#include <string>

namespace rt {

/// Appends the whole file to `out`; false, with the reason in `error`, when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error);

}  // namespace rt
