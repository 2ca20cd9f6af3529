// Our bundle archive: named entries in a zip file (libzip), opened from a file or from memory
// (the enciphered cache is deciphered into memory first). Entry names are checked when a bundle
// is opened or written: no absolute paths, no "." or ".." parts, no backslashes.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "platform/FileIo.h"

struct zip;

namespace platform {

/// True for a relative name of non-empty parts separated by "/", none of them "." or "..", with
/// no backslash, colon or NUL.
bool IsSafeEntryName(std::string_view name);

class Bundle {
public:
    /// Nothing, with a logged error naming the bundle, when it is missing or not an archive.
    static std::unique_ptr<Bundle> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<Bundle> OpenMemory(Bytes bytes, std::string name);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& name() const { return name_; }
    /// The entries with safe names, in archive order; unsafe ones were logged and left out.
    const std::vector<std::string>& entryNames() const { return names_; }
    bool Contains(std::string_view entry) const { return index_.count(std::string(entry)) != 0; }
    /// The entry's bytes, or nothing (logged) when it is absent or damaged.
    std::optional<Bytes> Read(std::string_view entry) const;
    /// True when every entry reads whole (sizes and checksums agree).
    bool ReadsWhole() const;

private:
    Bundle(Bytes bytes, std::string name);
    bool Open();

    Bytes bytes_;  // libzip reads from this buffer for the bundle's whole life
    std::string name_;
    ::zip* archive_ = nullptr;
    std::vector<std::string> names_;
    std::map<std::string, std::uint64_t, std::less<>> index_;
};

/// Builds a bundle from named entries, in the order added.
class BundleWriter {
public:
    /// False, with a logged error, for an unsafe or repeated name.
    bool Add(std::string entry, Bytes data);
    /// The archive's bytes; equal inputs give equal bytes, so bundle hashes are stable.
    std::optional<Bytes> ToBytes() const;
    WriteResult WriteFile(const std::filesystem::path& path) const;

private:
    std::vector<std::pair<std::string, Bytes>> entries_;
};

}  // namespace platform
