// The one composite formatter of the game: "{0}", "{1:D2}", "{0:n0}", "{0:f1}", "{0:00}",
// "{0:0.0}", with "{{" and "}}" for braces, and the date pattern "yyyyMMdd_HHmmss". Numbers are
// written the same way in every locale: '.' before decimals, ',' between thousands.
#pragma once

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brimlet {

/// One argument of a composite format. Texts are viewed, not copied: an argument lives only for
/// the call it is passed to.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Text };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) {  // NOLINT: implicit on purpose
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }
    FormatArg(bool v) : kind_(Kind::Text), text_(v ? "true" : "false") {}  // NOLINT
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}                 // NOLINT
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}               // NOLINT
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}     // NOLINT
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}         // NOLINT
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}       // NOLINT

    /// Appends the argument formatted by `spec` (the text after ':'); false for a spec that does
    /// not apply to it, in which case the plain text is appended.
    bool AppendTo(std::string& out, std::string_view spec) const;

private:
    Kind kind_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string_view text_;
};

/// Fills the placeholders of `format` with `args`. A placeholder that cannot be read or names a
/// missing argument is logged and kept as it stands.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatComposite(format, {FormatArg(args)...});
}

/// A calendar time written by a pattern of "yyyy", "MM", "dd", "HH", "mm", "ss"; other
/// characters stand as they are.
std::string FormatDateTime(const std::tm& time, std::string_view pattern);

}  // namespace Brimlet
