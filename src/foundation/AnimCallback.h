// A parameterless completion callback that can be compared: two callbacks of the same method on
// the same object are equal, so an owner that makes its callback again finds the one it
// registered. A callback of a method on an engine object is skipped once the object is gone.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "runtime/Object.h"

namespace Brimlet {

class AnimCallback {
public:
    AnimCallback() = default;
    /// A callback equal only to its own copies.
    AnimCallback(std::function<void()> fn) : fn_(std::move(fn)) {  // NOLINT: implicit on purpose
        if (fn_) serial_ = ++nextSerial_;
    }

    /// `(object->*method)()`.
    template <class C>
    static AnimCallback Of(C* object, void (C::*method)()) {
        AnimCallback cb;
        static_assert(sizeof(method) <= sizeof(cb.method_));
        std::memcpy(cb.method_.data(), &method, sizeof(method));
        cb.owner_ = object;
        if constexpr (std::is_base_of_v<rt::Object, C>) {
            rt::Handle<C> alive(object);
            cb.fn_ = [alive, method] {
                if (C* o = alive.Get()) (o->*method)();
            };
        } else {
            cb.fn_ = [object, method] { (object->*method)(); };
        }
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()() const {
        if (fn_) fn_();
    }
    friend bool operator==(const AnimCallback& a, const AnimCallback& b) {
        return a.owner_ == b.owner_ && a.method_ == b.method_ && a.serial_ == b.serial_;
    }

private:
    std::function<void()> fn_;
    const void* owner_ = nullptr;
    std::array<unsigned char, 16> method_{};
    uint64_t serial_ = 0;
    static inline uint64_t nextSerial_ = 0;
};

}  // namespace Brimlet
