/*
 * Reads and replaces whole files, and helps callers to test a folder or set a damaged file aside.
 * A write fills a sibling ".tmp" file, flushes and closes it, and only then renames it over the
 * target; each failing step removes the temporary and reports through Fail. Fail also sorts errors
 * into a full disk or anything else. The temporary name is fixed for each target, so two writes of
 * one path must not overlap.
 */
#include "platform/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "runtime/FileRead.h"
#include "runtime/Log.h"

namespace platform {
namespace {

WriteResult Fail(const std::filesystem::path& path, std::string_view step, int error) {
    rt::LogError("Cannot write " + path.string() + " (" + std::string(step) + "): " + std::strerror(error));
    return IsDiskFullError(error) ? WriteResult::DiskFull : WriteResult::Failed;
}

}  // namespace

bool IsDiskFullError(int error) { return error == ENOSPC || error == EDQUOT; }

WriteResult WriteFileAtomic(const std::filesystem::path& path, ByteView bytes) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return Fail(path, "folder", ec.value());
    }
    std::filesystem::path temp = path;
    // Same folder as the target, hence the same file system, which an atomic rename needs.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "create", errno);

    auto abandon = [&](std::string_view step) {
        // Taken first, because close and unlink may overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, step, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop carries on from where it stopped.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Without the flush the rename could reach the disk before the data, leaving an empty or
    // partial file after a power cut.
    if (::fsync(fd) != 0) return abandon("flush");
    // Handled apart from abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Fail(path, "close", error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Fail(path, "rename", error);
    }
    return WriteResult::Ok;
}

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path) {
    std::string text, error;
    if (!rt::ReadWholeFile(path, text, error)) {
        rt::LogError("Cannot read " + path.string() + ": " + error);
        return std::nullopt;
    }
    return Bytes(text.begin(), text.end());
}

std::string CheckWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    // The path may exist as something other than a folder.
    if (!std::filesystem::is_directory(folder, ec)) return "not a folder";
    const std::filesystem::path probe = folder / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    // A full disk may still allow an empty file to be created, so one byte is written as well.
    const bool written = ::write(fd, "1", 1) == 1;
    const int error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return written ? std::string() : std::strerror(error);
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        std::filesystem::path aside = path;
        aside += n == 0 ? std::string(".damaged") : ".damaged" + std::to_string(n);
        // The name is only tested, not reserved. If the test itself fails, exists gives false and
        // the loop ends with that name.
        if (!std::filesystem::exists(aside, ec)) return aside;
    }
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = FreeAsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        rt::LogError("Cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return aside;
}

}  // namespace platform
