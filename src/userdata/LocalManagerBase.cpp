/*
 * Reads, writes and deletes the record files in a user's folder. Reading hands the bytes to the
 * caller's decoder, and contents it rejects are copied aside before defaults can replace them. If
 * that copy fails, the path is remembered and later writes to it are refused, which ties the
 * reading and writing halves together. File system errors are returned as results or logged, not
 * thrown, where the error-code overloads are used.
 */
#include "userdata/LocalManagerBase.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "platform/FileIo.h"
#include "runtime/Application.h"
#include "foundation/BrimSDK.h"

namespace Brimlet::detail {
namespace {

namespace fs = std::filesystem;

// Files whose unreadable contents could not be copied aside: never written over in this run.
std::set<std::string>& UnsafePaths() {
    static std::set<std::string> paths;
    return paths;
}

// The contents are copied, not moved, so the original stays in place until a later save replaces
// it. When the copy fails the original is the only one left, and its path is barred from writing.
void KeepAside(const std::string& strPath) {
    std::error_code ec;
    const fs::path aside = platform::FreeAsideName(strPath);
    fs::copy_file(strPath, aside, ec);
    if (ec) {
        UnsafePaths().insert(strPath);
        Debug::LogError(Format("Cannot keep the unreadable record {0} aside ({1}); it will not be written over",
                               strPath, ec.message()));
        return;
    }
    Debug::LogError(Format("The unreadable record {0} is kept as {1}; its defaults are used", strPath, aside.string()));
}

}  // namespace

bool CreateRecordFolder(const std::string& strFolderPath) {
    std::error_code ec;
    if (fs::is_directory(strFolderPath, ec)) return true;
    fs::create_directories(strFolderPath, ec);
    if (ec) Debug::LogError(Format("Cannot make the record folder {0}: {1}", strFolderPath, ec.message()));
    return !ec;
}

bool WriteRecordFile(const std::string& strPath, platform::ByteView bytes) {
    if (UnsafePaths().count(strPath)) {
        Debug::LogError(Format("{0} is not saved: its unreadable previous contents could not be kept", strPath));
        return false;
    }
    // The writer has logged the failure; the record in memory stays as it is, and the next save
    // tries again.
    const platform::WriteResult written = platform::WriteFileAtomic(strPath, bytes);
    // Only a full disk is shown to the player, who can free space.
    if (written == platform::WriteResult::DiskFull) BrimSDK::Instance()->ShowLocalSpaceLackPopup([] {});
    // The hook runs after a failed write too, so being called does not mean that the file was
    // written.
    if (onRecordFileWritten) onRecordFileWritten(strPath);
    return written == platform::WriteResult::Ok;
}

// False tells the caller to go on without a stored record: the file is absent, cannot be read, is
// empty or was rejected by `decode`. Only a rejected file is kept aside, as the other cases yield
// no bytes to preserve.
bool OpenRecordFile(const std::string& strPath, const std::function<RecordReadResult(platform::ByteView)>& decode) {
    std::error_code ec;
    if (!fs::exists(strPath, ec)) return false;
    auto bytes = platform::ReadFileBytes(strPath);
    if (!bytes || bytes->empty()) return false;
    if (decode(*bytes) == RecordReadResult::Ok) return true;
    KeepAside(strPath);
    return false;
}

void DeleteRecordFile(const std::string& strPath) {
    std::error_code ec;
    // A file that does not exist is no error here, and a failed removal goes unreported.
    fs::remove(strPath, ec);
}

std::string RecordFolderPath(std::string_view strUID, std::string_view strSubFolderPath) {
    // For the user id 42 and the sub-folder "data" the path ends in "localdata/uid_42/data", so
    // each id has its own folder.
    return Format("{0}/localdata/uid_{1}/{2}", rt::Application::persistentDataPath().string(), strUID, strSubFolderPath);
}

void LogNotReady() { Debug::LogError("uid에 따라 각 데이터를 저장하기 때문에 SetUID()를 먼저 호출하여야 합니다."); }

void LogSetFolderPathNotOverridden() { Debug::LogError("자식클래스에서 오버라이드하여 구현하세요."); }

}  // namespace Brimlet::detail
