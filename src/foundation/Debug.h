// The app's logger over the engine's console log. Errors and exceptions exist in every build;
// information and warnings only in development builds (BRIMLET_REAL_RELEASE_INHOUSE,
// BRIMLET_REAL_RELEASE_DEBUG or BRIMLET_MOBILE_DEV), and only through BRIM_LOG and
// BRIM_LOG_WARNING, which vanish with their arguments elsewhere:
//
//   BRIM_LOG("loaded " + name);            // not even evaluated in a release build
//   BRIM_LOG({1, "a", nullptr});           // "1, a, "
//   Debug::LogError("level data is null!!!");
//
// MakeContext prints objects, arrays, lists and dictionaries as indented text (DebugDump.h).
#pragma once

#include <cstdio>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/DebugDump.h"
#include "foundation/Format.h"
#include "runtime/Color.h"

namespace rt {
class Object;
}

#if defined(BRIMLET_REAL_RELEASE_INHOUSE) || defined(BRIMLET_REAL_RELEASE_DEBUG) || defined(BRIMLET_MOBILE_DEV)
#define BRIM_LOG(...) ::Brimlet::Debug::Log(__VA_ARGS__)
#define BRIM_LOG_WARNING(...) ::Brimlet::Debug::LogWarning(__VA_ARGS__)
#else
#define BRIM_LOG(...) ((void)0)
#define BRIM_LOG_WARNING(...) ((void)0)
#endif

namespace Brimlet {

/// A message's text form; a missing one (nullptr) is none.
class DebugText {
public:
    DebugText(std::nullptr_t) {}                         // NOLINT: implicit on purpose
    DebugText(const char* text) : text_(text ? std::optional<std::string>(text) : std::nullopt) {}  // NOLINT
    DebugText(std::string_view text) : text_(std::string(text)) {}  // NOLINT
    DebugText(const std::string& text) : text_(text) {}             // NOLINT
    DebugText(std::string&& text) : text_(std::move(text)) {}       // NOLINT
    template <class T>
        requires(std::is_arithmetic_v<T>)
    DebugText(T value) : text_(Format("{0}", value)) {}  // NOLINT
    template <class T>
        requires(std::is_enum_v<T>)
    DebugText(T value) : text_(Format("{0}", static_cast<std::underlying_type_t<T>>(value))) {}  // NOLINT

    /// The text, empty for none.
    std::string str() const { return text_.value_or(std::string()); }

private:
    std::optional<std::string> text_;
};

class Debug {
public:
    static constexpr int MAX_LOG_LINE = 100;
    /// Gates information and warning messages; nothing clears it.
    static inline bool bWrite = true;

    /// Sends the engine layer's messages to the app's console too.
    static void Initialize();

    static void Log(const DebugText& message);
    static void Log(std::initializer_list<DebugText> arrMessage);
    static void Log(const DebugText& message, const rt::Object* context);
    /// Does nothing.
    static void Log(const DebugText& message, rt::Color color_);
    static void LogWarning(const DebugText& message);
    static void LogWarning(std::initializer_list<DebugText> arrMessage);
    static void LogWarning(const DebugText& message, const rt::Object* context);
    static void LogError(const DebugText& message);
    static void LogError(std::initializer_list<DebugText> arrMessage_);
    static void LogError(const DebugText& message, const rt::Object* context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const rt::Object* context);

    /// The texts joined by ", "; a missing element gives an empty part.
    static std::string ToStringFromParams(std::initializer_list<DebugText> arrMessage);

    static bool isDebugBuild();
    static bool IsRealBuild() { return true; }
    static const std::vector<std::string>& logList() { return _listLog; }

    /// Prepares the development log file: "Log/<yyyyMMdd_HHmmss>_Brim.txt" under the writable
    /// folder, local time, made new (an existing file is not touched). False, with an error,
    /// when it cannot be made.
    static bool InitializeFileInfo();
    static const std::string& localFilePath() { return _localFilePath; }

    /// The pieces of `s` split at line feeds from index `linesToRemove` on, each with its feed.
    static std::string DeleteLines(std::string_view s, int linesToRemove);
    /// Four spaces per level.
    static std::string MakeSpaceByIndent(int indent);

    /// Appends the dump of each context (nullptr for a missing one) to outputString and returns it.
    template <class... Contexts>
    static std::string MakeContext(const Contexts&... contexts) {
        std::vector<DumpNode> nodes;
        (nodes.push_back(ToDumpNode(contexts)), ...);
        return AppendDump(nodes);
    }
    static const std::string& outputString() { return _outputString; }

private:
    static std::string AppendDump(const std::vector<DumpNode>& nodes);

    static inline std::string _outputString;
    static inline std::string _localFilePath;
    static inline std::vector<std::string> _listLog;
};

}  // namespace Brimlet
