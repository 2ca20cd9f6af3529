// A bound on the nesting of JSON text from outside, checked before the text is parsed: the
// parser and every walk over the value (copies, dumps, readers) recurse once per level.
#pragma once

#include <string_view>

namespace rt {

/// The deepest nesting of arrays and objects any JSON read by the game may have.
inline constexpr int kJsonMaxDepth = 64;

/// True when no array or object in `text` is nested deeper than `limit` (strings are skipped).
bool JsonNestingWithin(std::string_view text, int limit = kJsonMaxDepth);

}  // namespace rt
