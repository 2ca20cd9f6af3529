// The file and line a call came from, for naming routines in messages. Made from the compilers'
// own builtins, which g++ and clang both evaluate at the call site as default arguments.
#pragma once

namespace rt {

struct SourcePlace {
    const char* file = "";
    int line = 0;

    /// As a default argument: the caller's place.
    static constexpr SourcePlace Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }
};

}  // namespace rt
