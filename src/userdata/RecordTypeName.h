// The name a record file takes from the type it stores: the record's own name (a class gives it
// as `kRecordName`), and for a generic list the type's name, a backquote and its argument count.
#pragma once

#include <string_view>

#include "foundation/SerializableList.h"
#include "platform/Bytes.h"

namespace Brimlet {

template <class V>
struct RecordTypeNameOf {
    static constexpr std::string_view value = V::kRecordName;
};

template <class T>
struct RecordTypeNameOf<SerializableList<T>> {
    static constexpr std::string_view value = "SerializableList`1";
};

template <class V>
constexpr std::string_view RecordTypeName() { return RecordTypeNameOf<V>::value; }

/// How reading a stored record went.
enum class RecordReadResult {
    Ok,
    Damaged,    ///< not a record file of ours, cut short, or an unknown layout
    WrongType,  ///< a good record file of another type
};

// The bytes of a record file and back; defined in RecordCodec.h and made, in the .cpp of each
// record type, with BRIM_RECORD_FILE(Type).
template <class V>
platform::Bytes EncodeRecord(const V& value);
/// `value` is changed only when the result is Ok.
template <class V>
RecordReadResult DecodeRecord(platform::ByteView bytes, V& value);

}  // namespace Brimlet

/// Beside a record type: its record-file functions are made once, in its own .cpp
/// (BRIM_RECORD_FILE), never again where RecordCodec.h happens to be seen as well.
#define BRIM_RECORD_TYPE(Type)                                                           \
    extern template platform::Bytes Brimlet::EncodeRecord<Type>(const Type&);            \
    extern template Brimlet::RecordReadResult Brimlet::DecodeRecord<Type>(platform::ByteView, Type&)
