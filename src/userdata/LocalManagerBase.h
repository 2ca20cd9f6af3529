// The generic store of whole records, one file per record under a per-user folder:
// "{writable}/localdata/uid_{uid}/{sub-folder}/{name}.dat", the name being the stored type's
// (RecordTypeName.h). Writes are atomic; a stored file that cannot be read is kept aside under
// another name before anything can be written over it, and reads as absent.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "platform/Bytes.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

namespace detail {

/// Makes the folder (and its parents) when missing; false, with an error, when it cannot.
bool CreateRecordFolder(const std::string& strFolderPath);
/// Replaces the file with the bytes; false when it could not. A full disk shows the
/// not-enough-storage alert; any failure leaves the previous file as it was.
bool WriteRecordFile(const std::string& strPath, platform::ByteView bytes);
/// Told of every record file written, after the write (tests stop the app there).
inline std::function<void(const std::string&)> onRecordFileWritten;
/// Reads the file through `decode`. A missing or empty file is absent; one that `decode` refuses
/// is logged and copied aside first. True when `decode` took the bytes.
bool OpenRecordFile(const std::string& strPath, const std::function<RecordReadResult(platform::ByteView)>& decode);
void DeleteRecordFile(const std::string& strPath);
std::string RecordFolderPath(std::string_view strUID, std::string_view strSubFolderPath);
void LogNotReady();

}  // namespace detail

template <class T>
class LocalManagerBase : public Singleton<T> {
public:
    /// Sets the user id, the sub-folder and the folder, and makes the folder.
    void SetUID(std::string strUID) {
        _strUID = std::move(strUID);
        SetFolderPath();
        _strFolderPath = detail::RecordFolderPath(_strUID, _strSubFolderPath);
        CreateDirectory();
    }
    bool isReady() const { return !_strFolderPath.empty(); }
    void CreateDirectory() {
        if (isReady()) detail::CreateRecordFolder(_strFolderPath);
    }
    /// "{folder}/{name}.dat"; empty, with an error, before SetUID.
    std::string GetPath(std::string_view strName) const {
        if (!isReady()) {
            detail::LogNotReady();
            return {};
        }
        return _strFolderPath + "/" + std::string(strName) + ".dat";
    }

    template <class V>
    std::string Write(const V& value) { return Write(value, RecordTypeName<V>()); }
    template <class V>
    std::string Write(const V& value, std::string_view strFileName) {
        std::string path = GetPath(strFileName);
        if (!path.empty()) Write(path, value);
        return path;
    }
    template <class V>
    void Write(const std::string& strPath, const V& value) {
        CreateDirectory();
        detail::WriteRecordFile(strPath, EncodeRecord(value));
    }
    /// Writes a record file's bytes as EncodeRecord made them; false when it could not.
    bool WriteImage(std::string_view strName, platform::ByteView bytes) {
        const std::string path = GetPath(strName);
        if (path.empty()) return false;
        CreateDirectory();
        return detail::WriteRecordFile(path, bytes);
    }

    /// True when a stored value was read; otherwise `value` is a default one.
    template <class V>
    bool Open(V& value) { return Open(value, RecordTypeName<V>()); }
    template <class V>
    bool Open(V& value, std::string_view strFileName) {
        const std::string path = GetPath(strFileName);
        if (path.empty()) {
            value = V{};
            return false;
        }
        return Open(path, value);
    }
    template <class V>
    bool Open(const std::string& strFilePath, V& value) {
        const bool read = detail::OpenRecordFile(strFilePath, [&](platform::ByteView bytes) { return DecodeRecord(bytes, value); });
        if (!read) value = V{};
        return read;
    }

    template <class V>
    void Delete() { Delete(GetPath(RecordTypeName<V>())); }
    void Delete(const std::string& strPath) {
        if (!strPath.empty()) detail::DeleteRecordFile(strPath);
    }

    /// The store is not ready afterwards.
    void Reset() {
        _strUID.clear();
        _strFolderPath.clear();
    }
    void DeleteAllLocalCache() {}

protected:
    /// Sets `_strSubFolderPath`; every store overrides it.
    virtual void SetFolderPath();

    std::string _strUID;
    std::string _strSubFolderPath;
    std::string _strFolderPath;
};

namespace detail {
void LogSetFolderPathNotOverridden();
}

template <class T>
void LocalManagerBase<T>::SetFolderPath() { detail::LogSetFolderPathNotOverridden(); }

}  // namespace Brimlet
