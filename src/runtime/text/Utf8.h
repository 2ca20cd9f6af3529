// UTF-8 decoding and encoding for text shown on screen; bad bytes never stop the text.
#pragma once

#include <string>
#include <string_view>

namespace rt {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Code points of `text`. Each invalid, truncated or overlong sequence, surrogate or value above
/// U+10FFFF becomes one U+FFFD, and decoding goes on after the bytes that sequence used.
std::u32string DecodeUtf8(std::string_view text);
/// Appends `codepoint` as UTF-8; values that are not code points append U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace rt
