// The layout of every record file: inside the envelope of RecordSeal.h, a cereal portable binary
// archive of the stored type's name followed by the record, so a file holding another type is
// told apart from a damaged one.
// Heavy (cereal): include only in the .cpp files that define records.
#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <exception>
#include <sstream>
#include <string>

#include "foundation/Debug.h"
#include "platform/BoundedBinaryArchive.h"
#include "platform/Bytes.h"
#include "userdata/RecordSeal.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

namespace detail {
// What goes into the archive: a list type of ours as the standard list it is.
template <class V>
V& ArchiveForm(V& value) { return value; }
template <class T>
std::vector<T>& ArchiveForm(SerializableList<T>& value) { return value; }
template <class V>
const V& ArchiveForm(const V& value) { return value; }
template <class T>
const std::vector<T>& ArchiveForm(const SerializableList<T>& value) { return value; }
}  // namespace detail

template <class V>
platform::Bytes EncodeRecord(const V& value) {
    std::ostringstream stream(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive archive(stream);
        archive(std::string(RecordTypeName<V>()), detail::ArchiveForm(value));
    }
    const std::string text = std::move(stream).str();
    return detail::SealRecord(platform::Bytes(text.begin(), text.end()));
}

template <class V>
RecordReadResult DecodeRecord(platform::ByteView bytes, V& value) {
    const auto archived = detail::UnsealRecord(bytes);
    if (!archived) {
        Debug::LogError(Format("The record file of {0} is cut short or garbled", RecordTypeName<V>()));
        return RecordReadResult::Damaged;
    }
    try {
        platform::BoundedBinaryInputArchive archive(*archived);
        std::string name;
        archive(name);
        if (name != RecordTypeName<V>()) {
            Debug::LogError(Format("The record file holds {0}, not {1}", name, RecordTypeName<V>()));
            return RecordReadResult::WrongType;
        }
        V read{};
        archive(detail::ArchiveForm(read));
        value = std::move(read);
        return RecordReadResult::Ok;
    } catch (const std::exception& e) {
        Debug::LogError(Format("Cannot read the record {0}: {1}", RecordTypeName<V>(), e.what()));
        return RecordReadResult::Damaged;
    }
}

}  // namespace Brimlet

/// Makes the record-file functions of a record type, inside its .cpp.
#define BRIM_RECORD_FILE(Type)                                                       \
    template platform::Bytes Brimlet::EncodeRecord<Type>(const Type&);               \
    template Brimlet::RecordReadResult Brimlet::DecodeRecord<Type>(platform::ByteView, Type&)
