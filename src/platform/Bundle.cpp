/*
 * Reads and writes zip archives held in memory through libzip. Opening checks the total inflated
 * size, then builds an index of accepted names; Read looks entries up there and never by a raw
 * archive name. Writing collects entries first and builds the archive in one go in a memory
 * buffer, which is copied out after the archive is closed. Much of the care goes into who frees a
 * libzip source or archive on each path.
 */
#include "platform/Bundle.h"

#include <zip.h>

#include <algorithm>

#include "runtime/Log.h"

namespace platform {
namespace {

// Entries, and whole bundles, that would inflate past these are refused, so a damaged or hostile
// size cannot exhaust memory. The game's bundles inflate to a few megabytes at most.
constexpr zip_uint64_t kMaxEntrySize = 64ull << 20;
constexpr zip_uint64_t kMaxBundleSize = 64ull << 20;
// Fixed entry times (the DOS epoch), so the same content always packs to the same bytes.
constexpr time_t kEntryTime = 315532800;

std::string ZipMessage(zip_error_t* error) { return zip_error_strerror(error); }

}  // namespace

// Walks the name part by part and refuses it at the first bad one. "a/b" passes, "a/../b" fails at
// its second part, and "a//b" fails at the empty one.
bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    // The `<=` lets a trailing slash show up as an empty last part: for "a/", start becomes 2,
    // equal to the size, and the name is refused. For "a", start also becomes 2 but the size is 1,
    // so the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

Bundle::Bundle(Bytes bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

// The archive goes first, while bytes_, which it reads from, still exists; members are destroyed
// only after this body.
Bundle::~Bundle() {
    if (archive_) zip_discard(archive_);
}

std::unique_ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return nullptr;
    return OpenMemory(std::move(*bytes), path.string());
}

std::unique_ptr<Bundle> Bundle::OpenMemory(Bytes bytes, std::string name) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Bundle> bundle(new Bundle(std::move(bytes), std::move(name)));
    if (!bundle->Open()) return nullptr;
    return bundle;
}

bool Bundle::Open() {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer in our ownership; libzip only borrows it.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (source) {
        // A successful open hands the source over to the archive; after a failed one it is still
        // ours to free.
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive_) zip_source_free(source);
    }
    if (!archive_) {
        rt::LogError("Cannot open bundle " + name_ + ": " + ZipMessage(&error));
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    zip_uint64_t inflated = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
        // Capping each size just above the limit keeps the sum from wrapping on a huge claimed
        // size, while one such entry is still enough to pass the limit.
        inflated += std::min<zip_uint64_t>(stat.size, kMaxBundleSize + 1);
        if (inflated > kMaxBundleSize) {
            rt::LogError("Cannot open bundle " + name_ + ": its entries inflate to more than " +
                         std::to_string(kMaxBundleSize >> 20) + " MiB");
            // archive_ stays set here, and the destructor discards it.
            return false;
        }
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        const std::string_view view(entry);
        if (!view.empty() && view.back() == '/') continue;  // folder records carry no data
        if (!IsSafeEntryName(view)) {
            rt::LogError("Bundle " + name_ + " has an entry with an unsafe name, left out: \"" + std::string(view) + "\"");
            continue;
        }
        // The first entry of a name wins, and names_ grows only when the index does, so both hold
        // the same names.
        if (index_.emplace(view, static_cast<zip_uint64_t>(i)).second) names_.emplace_back(view);
    }
    return true;
}

std::optional<Bytes> Bundle::Read(std::string_view entry) const {
    auto it = index_.find(entry);
    if (it == index_.end()) {
        rt::LogError("Bundle " + name_ + " has no entry \"" + std::string(entry) + "\"");
        return std::nullopt;
    }
    zip_stat_t stat;
    // The size is checked before the buffer is allocated from it. Entries without a known size,
    // which the total in Open skips, are refused here.
    if (zip_stat_index(archive_, it->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntrySize) {
        rt::LogError("Bundle " + name_ + ": entry \"" + std::string(entry) + "\" is damaged or too large");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, it->second, 0);
    Bytes data(stat.size);
    zip_int64_t read = -1;
    if (file) {
        // An empty entry counts as read without a call, since its buffer may have no storage.
        read = data.empty() ? 0 : zip_fread(file, data.data(), data.size());
        zip_fclose(file);
    }
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        rt::LogError("Bundle " + name_ + ": entry \"" + std::string(entry) + "\" cannot be read");
        return std::nullopt;
    }
    return data;
}

// Inflates the entries one after another and stops at the first that fails; a bundle without
// entries counts as whole.
bool Bundle::ReadsWhole() const {
    return std::all_of(names_.begin(), names_.end(), [this](const std::string& entry) { return Read(entry).has_value(); });
}

bool BundleWriter::Add(std::string entry, Bytes data) {
    if (!IsSafeEntryName(entry)) {
        rt::LogError("Bundle entry name refused: \"" + entry + "\"");
        return false;
    }
    const bool repeated = std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == entry; });
    if (repeated) {
        rt::LogError("Bundle entry added twice: \"" + entry + "\"");
        return false;
    }
    entries_.emplace_back(std::move(entry), std::move(data));
    return true;
}

// Builds the archive in a growing memory source. Each early return goes through `fail`, which
// releases whatever is held at that point.
std::optional<Bytes> BundleWriter::ToBytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    auto fail = [&](std::string what) -> std::optional<Bytes> {
        rt::LogError("Cannot build bundle: " + what);
        if (archive) zip_discard(archive);
        if (target) zip_source_free(target);
        zip_error_fini(&error);
        return std::nullopt;
    };
    if (!archive) return fail(ZipMessage(&error));
    // Closing the archive drops its reference to the target; this extra one keeps the buffer
    // alive, and the final zip_source_free gives it back.
    zip_source_keep(target);  // read back after the archive is closed
    for (const auto& [entry, data] : entries_) {
        // The data is borrowed from entries_ and read only when zip_close writes the archive.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over the source only when the add succeeds.
            if (source) zip_source_free(source);
            return fail(zip_strerror(archive));
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (zip_close(archive) != 0) return fail(zip_strerror(archive));
    // zip_close has freed the archive, so `fail` must not discard it again.
    archive = nullptr;

    Bytes bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return fail("cannot read the archive back");
    } else {
        return fail("cannot read the archive back");
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

WriteResult BundleWriter::WriteFile(const std::filesystem::path& path) const {
    auto bytes = ToBytes();
    if (!bytes) return WriteResult::Failed;
    return WriteFileAtomic(path, *bytes);
}

}  // namespace platform
