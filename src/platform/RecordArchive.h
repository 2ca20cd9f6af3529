// Binary record files: cereal portable binary archives, written atomically (temporary file,
// flush, rename). Include this only in the .cpp files that define records: cereal is heavy.
// Records carry their version through cereal's class versions (CEREAL_CLASS_VERSION).
#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/BoundedBinaryArchive.h"
#include "platform/Bytes.h"
#include "platform/FileIo.h"
#include "runtime/Log.h"

namespace platform {

template <class T>
Bytes SaveRecord(const T& record) {
    std::ostringstream stream(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive archive(stream);
        archive(record);
    }
    const std::string text = std::move(stream).str();
    return Bytes(text.begin(), text.end());
}

/// Reads `record` from `bytes`; on failure `record` is untouched, an error naming `what` is
/// logged and the result is false.
template <class T>
bool LoadRecord(ByteView bytes, T& record, std::string_view what) {
    try {
        BoundedBinaryInputArchive archive(bytes);
        T loaded{};
        archive(loaded);
        record = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        rt::LogError("Cannot read record " + std::string(what) + ": " + e.what());
        return false;
    }
}

template <class T>
WriteResult SaveRecordFile(const std::filesystem::path& path, const T& record) {
    return WriteFileAtomic(path, SaveRecord(record));
}

template <class T>
bool LoadRecordFile(const std::filesystem::path& path, T& record) {
    auto bytes = ReadFileBytes(path);
    return bytes && LoadRecord(*bytes, record, path.string());
}

}  // namespace platform
