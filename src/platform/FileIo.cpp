#include "platform/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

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
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "create", errno);

    auto abandon = [&](std::string_view step) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, step, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon("flush");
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        rt::LogError("Cannot read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        rt::LogError("Cannot read " + path.string() + ": read failed");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace platform
