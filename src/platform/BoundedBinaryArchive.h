// Reads what cereal's portable binary output archive wrote, from bytes in memory, with every
// length the bytes claim (a text, a list, a map) bounded by the bytes left: a damaged or hostile
// record file that claims a gigabyte fails at once instead of allocating it. Heavy (cereal):
// include only in the .cpp files that read records.
#pragma once

#include <algorithm>
#include <cereal/cereal.hpp>
#include <cereal/details/helpers.hpp>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/Bytes.h"

namespace platform {

class BoundedBinaryInputArchive
    : public cereal::InputArchive<BoundedBinaryInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit BoundedBinaryInputArchive(ByteView bytes) : InputArchive(this), bytes_(bytes) {
        std::uint8_t littleEndian = 1;
        loadBinary<1>(&littleEndian, 1);
        swap_ = littleEndian == 0;  // the game's machines are little-endian
    }

    template <std::size_t DataSize>
    void loadBinary(void* data, std::size_t size) {
        if (size == 0) return;  // an empty text or list may have no storage to copy into
        if (size > left()) {
            throw cereal::Exception("the record needs " + std::to_string(size) + " bytes where " + std::to_string(left()) +
                                    " are left");
        }
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        if (swap_) {
            auto* p = static_cast<std::uint8_t*>(data);
            for (std::size_t i = 0; i + DataSize <= size; i += DataSize) std::reverse(p + i, p + i + DataSize);
        }
    }

    /// Every element of a list takes at least one byte, so no length may pass what is left.
    void checkLength(std::uint64_t length) const {
        if (length > left()) {
            throw cereal::Exception("a length of " + std::to_string(length) + " where only " + std::to_string(left()) +
                                    " bytes are left");
        }
    }

    std::size_t left() const { return bytes_.size() - at_; }

private:
    ByteView bytes_;
    std::size_t at_ = 0;
    bool swap_ = false;
};

}  // namespace platform

namespace cereal {

template <class T>
std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> CEREAL_LOAD_FUNCTION_NAME(
    platform::BoundedBinaryInputArchive& ar, T& t) {
    static_assert(!std::is_floating_point_v<T> || std::numeric_limits<T>::is_iec559);
    ar.template loadBinary<sizeof(T)>(std::addressof(t), sizeof(t));
}

// A truth value is one byte, 0 or 1; any other byte is no bool and may not be read as one.
inline void CEREAL_LOAD_FUNCTION_NAME(platform::BoundedBinaryInputArchive& ar, bool& t) {
    std::uint8_t byte = 0;
    ar.template loadBinary<1>(&byte, 1);
    if (byte > 1) throw cereal::Exception("a truth value of " + std::to_string(byte));
    t = byte == 1;
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(platform::BoundedBinaryInputArchive& ar, NameValuePair<T>& t) {
    ar(t.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(platform::BoundedBinaryInputArchive& ar, SizeTag<T>& t) {
    ar(t.size);
    ar.checkLength(static_cast<std::uint64_t>(t.size));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(platform::BoundedBinaryInputArchive& ar, BinaryData<T>& bd) {
    using TT = std::remove_pointer_t<T>;
    ar.template loadBinary<sizeof(TT)>(bd.data, static_cast<std::size_t>(bd.size));
}

}  // namespace cereal
