/*
 * Turns arguments into text without consulting the locale. FormatComposite scans the format once,
 * copies literal text and passes each placeholder's spec to FormatArg::AppendTo. That tries the
 * standard letters first, then custom digit patterns, and falls back to the plain text with a
 * false result, which FormatComposite logs. Signs and magnitudes are handled apart, so rounding,
 * grouping and padding work on bare digit strings and Join puts the sign back last. FormatDateTime
 * stands alone with its own small scanner.
 */
#include "foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/Debug.h"

namespace Brimlet {
namespace {

// The largest 64-bit value has 20 digits, so the buffer suffices. to_chars writes no terminator,
// hence the string is built from the two ends.
std::string Digits(uint64_t magnitude) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
    return std::string(buf, end);
}

// A comma goes before a digit when the count of digits left, itself included, is a multiple of
// three: "1234567" gets them at indexes 1 and 4, giving "1,234,567".
std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The integer and fraction digits of a magnitude rounded to `decimals`, half away from zero.
struct Fixed {
    std::string whole, fraction;
};

// Rounds on the decimal text, carrying by hand. 0.125 to two decimals gives digits "012" followed
// by a 5, so "013", split into "0" and "13". 9.99 to one decimal gives "99", which carries to
// "100" and splits into "10" and "0".
Fixed RoundFixed(double magnitude, int decimals) {
    // Thirty digits past the kept ones settle the rounding of every value a double can hold
    // short of an exact tie, and a tie shows as a 5 followed by zeros.
    char buf[400];
    // The extra digits also guarantee a '.' in the text and a digit after the kept ones, even for
    // zero decimals; the lookups below rely on both.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals + 30);
    if (ec != std::errc()) return {"0", std::string(decimals, '0')};
    std::string text(buf, end);
    const size_t dot = text.find('.');
    std::string digits = text.substr(0, dot) + text.substr(dot + 1, decimals);
    const bool up = text[dot + 1 + decimals] >= '5';
    if (up) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    // Counted from the right, because a carry may have added a digit in front.
    const size_t wholeCount = digits.size() - decimals;
    return {digits.substr(0, wholeCount), digits.substr(wholeCount)};
}

// Tells whether a rounded value shows nothing but zeros, so that -0.001 with two decimals comes
// out as "0.00" without a minus. An empty part counts as zero.
bool IsZero(const Fixed& f) {
    return f.whole.find_first_not_of('0') == std::string::npos && f.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Join(bool negative, const std::string& whole, const std::string& fraction) {
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// Reads "D2", "n0", "F" and the like: the letter and an optional count.
bool StandardSpec(std::string_view spec, char& letter, int& count, int fallback) {
    if (spec.empty()) return false;
    // Clearing this bit makes a lower-case ASCII letter upper case. A digit turns into a character
    // that no caller tests for, so "00" passes here, matches no letter in AppendTo and goes on to
    // CustomSpec.
    letter = static_cast<char>(spec[0] & ~0x20);
    count = fallback;
    if (spec.size() == 1) return true;
    auto [ptr, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), count);
    return ec == std::errc() && ptr == spec.data() + spec.size() && count >= 0 && count <= 99;
}

// Custom numeric patterns of '0', '#', ',' and one '.': "00", "0.0", "#,##0".
bool CustomSpec(std::string_view spec, double magnitude, bool negative, std::string& out) {
    // Any other character refuses the pattern before `out` is touched, so the caller can still
    // append the plain text.
    if (spec.find_first_not_of("0#,.") != std::string_view::npos) return false;
    const size_t dot = spec.find('.');
    if (dot != std::string_view::npos && spec.find('.', dot + 1) != std::string_view::npos) return false;
    const std::string_view wholePattern = spec.substr(0, dot);
    const std::string_view fractionPattern = dot == std::string_view::npos ? std::string_view() : spec.substr(dot + 1);
    // Each '0' demands a digit, while a '#' in the fraction only allows one. "#,##0" on 1234.5
    // keeps no decimals, rounds to "1235" and is grouped to "1,235".
    const int minWhole = static_cast<int>(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    const int minFraction = static_cast<int>(std::count(fractionPattern.begin(), fractionPattern.end(), '0'));
    const int maxFraction = minFraction + static_cast<int>(std::count(fractionPattern.begin(), fractionPattern.end(), '#'));
    Fixed f = RoundFixed(magnitude, maxFraction);
    while (static_cast<int>(f.fraction.size()) > minFraction && f.fraction.back() == '0') f.fraction.pop_back();
    // The search gives npos when all digits are zeros, and the minimum then erases the whole
    // string; the padding below restores as many zeros as the pattern demands.
    f.whole.erase(0, std::min(f.whole.find_first_not_of('0'), f.whole.size()));
    if (static_cast<int>(f.whole.size()) < minWhole) f.whole.insert(0, minWhole - f.whole.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: "0,000" on 12 gives
    // "0012", then "0,012".
    if (wholePattern.find(',') != std::string_view::npos) f.whole = Grouped(f.whole);
    out += Join(negative && !IsZero(f), f.whole, f.fraction);
    return true;
}

}  // namespace

bool FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    const bool integral = kind_ == Kind::Signed || kind_ == Kind::Unsigned;
    const bool negative = (kind_ == Kind::Signed && signed_ < 0) || ((kind_ == Kind::Float || kind_ == Kind::Double) && std::signbit(double_));
    // Negating in unsigned arithmetic keeps the smallest int64_t defined, whose magnitude doesn't
    // fit the signed type.
    const uint64_t whole = kind_ == Kind::Signed ? (signed_ < 0 ? 0 - static_cast<uint64_t>(signed_) : static_cast<uint64_t>(signed_)) : unsigned_;
    const double magnitude = integral ? static_cast<double>(whole) : std::fabs(double_);

    auto plain = [&] {
        char buf[64];
        switch (kind_) {
            case Kind::Signed: out += (negative ? "-" : "") + Digits(whole); break;
            case Kind::Unsigned: out += Digits(unsigned_); break;
            // Narrowed back to float so that the shortest text for a float is written: 0.1f gives
            // "0.1", not the longer digits of its double value.
            case Kind::Float: out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<float>(double_)).ptr); break;
            case Kind::Double: out.append(buf, std::to_chars(buf, buf + sizeof buf, double_).ptr); break;
            case Kind::Text: out += text_; break;
        }
    };
    if (spec.empty()) {
        plain();
        return true;
    }
    if (kind_ == Kind::Text || ((kind_ == Kind::Float || kind_ == Kind::Double) && !std::isfinite(double_))) {
        plain();
        return false;
    }
    char letter = 0;
    int count = 0;
    if (StandardSpec(spec, letter, count, 2)) {
        // A fractional argument with 'D' falls through to CustomSpec, which refuses the letter, so
        // it ends as plain text and false.
        if (letter == 'D' && integral) {
            std::string digits = Digits(whole);
            // A bare "D" means no padding, unlike "N" and "F", where the fallback of 2 decimals
            // holds.
            const int width = spec.size() == 1 ? 0 : count;
            if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            out += (negative ? "-" : "") + digits;
            return true;
        }
        if (letter == 'N' || letter == 'F') {
            // Whole numbers are exact as they stand; only fractions need rounding.
            Fixed f = integral ? Fixed{Digits(whole), std::string(count, '0')} : RoundFixed(magnitude, count);
            out += Join(negative && !IsZero(f), letter == 'N' ? Grouped(f.whole) : f.whole, f.fraction);
            return true;
        }
    }
    if (CustomSpec(spec, magnitude, negative, out)) return true;
    plain();
    return false;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}". A single '}'
        // outside a placeholder is copied as ordinary text.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            Debug::LogError("Format: an unclosed placeholder in \"" + std::string(format) + "\"");
            out += format.substr(i);
            break;
        }
        // For "{0:D2}" the body is "0:D2", the index 0 and the spec "D2", so an argument of 5 adds
        // "05".
        const std::string_view body = format.substr(i + 1, close - i - 1);
        const size_t colon = body.find(':');
        const std::string_view indexText = body.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The number must fill the whole index text, so "{0x}" or "{ 0}" is refused and copied out
        // unchanged.
        if (indexText.empty() || ec != std::errc() || ptr != indexText.data() + indexText.size() || index >= args.size()) {
            Debug::LogError("Format: the placeholder {" + std::string(body) + "} of \"" + std::string(format) + "\" has no argument");
            out += format.substr(i, close - i + 1);
        } else if (!args.begin()[index].AppendTo(out, spec)) {
            // AppendTo has already added the plain text, so only the log is left to do.
            Debug::LogError("Format: the format " + std::string(spec) + " does not apply to argument " + std::string(indexText));
        }
        i = close;
    }
    return out;
}

// At each position the first matching token is replaced by its zero-padded value, otherwise one
// character is copied. Case matters: "MM" is the month, "mm" the minutes. std::tm counts years
// from 1900 and months from 0, so tm_mon 2 and tm_mday 5 turn "MMdd" into "0305".
std::string FormatDateTime(const std::tm& time, std::string_view pattern) {
    struct Field {
        std::string_view token;
        int value;
    };
    const Field fields[] = {{"yyyy", time.tm_year + 1900}, {"MM", time.tm_mon + 1}, {"dd", time.tm_mday},
                            {"HH", time.tm_hour},          {"mm", time.tm_min},     {"ss", time.tm_sec}};
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const Field& f : fields) {
            if (pattern.substr(i, f.token.size()) != f.token) continue;
            std::string digits = std::to_string(f.value);
            if (digits.size() < f.token.size()) digits.insert(0, f.token.size() - digits.size(), '0');
            out += digits;
            i += f.token.size();
            matched = true;
            break;
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

}  // namespace Brimlet
