/*
 * Formats log messages for the engine's log and prints dump trees as indented text. Information
 * and warnings pass only when kDevelopment and bWrite are both true; errors and exceptions skip
 * that test. Initialize installs the sink that writes the engine's messages to stderr. For dumps,
 * AppendDump runs one DumpWriter over the nodes, returns the new text and also adds it to the
 * shared _outputString, which grows until InitializeFileInfo empties it.
 */
#include "foundation/Debug.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "foundation/Utils.h"
#include "runtime/Application.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"

namespace Brimlet {
namespace {

#if defined(BRIMLET_REAL_RELEASE_INHOUSE) || defined(BRIMLET_REAL_RELEASE_DEBUG) || defined(BRIMLET_MOBILE_DEV)
// The same three macros switch on BRIM_LOG in the header, so both lists must change together;
// otherwise the macro could expand to a call that logs nothing.
constexpr bool kDevelopment = true;
#else
constexpr bool kDevelopment = false;
#endif

// The console can show which object a message is about.
std::string WithContext(const DebugText& message, const rt::Object* context) {
    // A null context, or one that is neither kind, adds nothing. The message "hit" about an object
    // named Orb becomes "hit [Orb]".
    std::string text = message.str();
    if (auto* go = dynamic_cast<const rt::GameObject*>(context)) text += " [" + go->name() + "]";
    else if (auto* c = dynamic_cast<const rt::Component*>(context); c && c->gameObject()) text += " [" + c->gameObject()->name() + "]";
    return text;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
// Empty until InitializeFileInfo fills it; being a static, it closes a file still open at normal
// program exit.
std::unique_ptr<std::FILE, FileCloser>& StreamWriter() {
    static std::unique_ptr<std::FILE, FileCloser> writer;
    return writer;
}

// The dump's layout, level by level: pad(n) is four spaces times n.
class DumpWriter {
public:
    explicit DumpWriter(std::string& out) : out_(out) {}

    void Top(const DumpNode& node, size_t index) {
        using K = DumpNode::Kind;
        switch (node.kind) {
            // Shows the position among the arguments, because a bare nullptr has no type name to
            // print.
            case K::Missing: out_ += Format("parameter[{0}]이 null입니다\n", index); break;
            case K::Object:
                if (node.children.empty()) {
                    out_ += node.type + "=" + node.type + "\n";
                    break;
                }
                out_ += node.type + "\n{\n";
                Fields(node, 1);
                out_ += "}\n";
                break;
            case K::Array: ArrayForm(node, 0); break;
            case K::List:
            case K::Dictionary: ListForm(node, 0, node.type); break;
            case K::Enum:
            case K::Value: out_ += node.type + "=" + node.value + "\n"; break;
        }
    }

private:
    std::string Pad(int n) const { return Debug::MakeSpaceByIndent(n); }

    void Fields(const DumpNode& object, int n) {
        using K = DumpNode::Kind;
        for (const auto& [name, field] : object.children) {
            // At level 1 an int field nCount holding 3 prints as four spaces and then
            // (int)nCount=3.
            const std::string head = Pad(n) + "(" + field.type + ")" + name;
            if (field.kind == K::Object && !field.children.empty()) {
                out_ += head + "\n" + Pad(n) + "{\n";
                Fields(field, n + 1);
                out_ += Pad(n) + "}\n";
            } else if (field.kind == K::Array) {
                out_ += head + "\n" + Pad(n) + "{\n";
                Elements(field, n + 1);
                out_ += Pad(n) + "}\n";
            } else if (field.kind == K::List || field.kind == K::Dictionary) {
                ListForm(field, n, "(" + field.type + ")" + name);
            } else if (field.kind == K::Missing && (field.type.starts_with("List<") || field.type.starts_with("Dictionary<"))) {
                // A missing list or dictionary prints nothing.
            } else {
                // Missing values and records without fields also end here; their value is empty,
                // so the line stops at the equals sign.
                out_ += head + "=" + field.value + "\n";
            }
        }
    }

    void ArrayForm(const DumpNode& node, int n) {
        out_ += Pad(n) + node.type + "\n" + Pad(n) + "{\n";
        Elements(node, n + 1);
        out_ += Pad(n) + "}\n";
    }

    // Array elements at level m: records one level deeper than plain values.
    void Elements(const DumpNode& array, int m) {
        // With m at 1 a plain element is indented by 4 spaces, a record's head by 8 and its fields
        // by 12. A container nested here is not expanded and shows an empty value.
        for (const auto& [index, element] : array.children) {
            const std::string head = "(" + element.type + ")[" + index + "]";
            if (element.kind == DumpNode::Kind::Object && !element.children.empty()) {
                out_ += Pad(m + 1) + head + "\n" + Pad(m + 1) + "{\n";
                Fields(element, m + 2);
                out_ += Pad(m + 1) + "}\n";
            } else {
                out_ += Pad(m) + head + "=" + element.value + "\n";
            }
        }
    }

    // Unlike in arrays, records stand at the same level as plain elements. A list of the ints 7
    // and 8 gives List<int> (Count:2) and then, in braces, (int)[0]=7 and (int)[1]=8.
    void ListForm(const DumpNode& node, int n, const std::string& title) {
        out_ += Pad(n) + title + Format(" (Count:{0})\n", node.children.size()) + Pad(n) + "{\n";
        for (const auto& [key, element] : node.children) {
            const std::string head = Pad(n + 1) + "(" + element.type + ")[" + key + "]";
            if (element.kind == DumpNode::Kind::Object && !element.children.empty()) {
                out_ += head + "\n" + Pad(n + 1) + "{\n";
                Fields(element, n + 2);
                out_ += Pad(n + 1) + "}\n";
            } else {
                out_ += head + "=" + element.value + "\n";
            }
        }
        out_ += Pad(n) + "}\n";
    }

    std::string& out_;
};

}  // namespace

void Debug::Initialize() {
    rt::SetLogSink([](rt::LogLevel level, std::string_view message) {
        // Indexed by level, so rt::LogLevel has to run from information at 0 through warning at 1
        // to error at 2. The print below passes an explicit length because a string_view need not
        // end in a zero byte.
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()), message.data());
    });
}

void Debug::Log(const DebugText& message) {
    // Outside development builds a direct call does nothing, though its arguments have already
    // been evaluated.
    if (kDevelopment && bWrite) rt::LogInfo(message.str());
}
void Debug::Log(std::initializer_list<DebugText> arrMessage) {
    if (kDevelopment && bWrite) rt::LogInfo(ToStringFromParams(arrMessage));
}
void Debug::Log(const DebugText& message, const rt::Object* context) {
    if (kDevelopment && bWrite) rt::LogInfo(WithContext(message, context));
}
void Debug::Log(const DebugText&, rt::Color) {}

void Debug::LogWarning(const DebugText& message) {
    if (kDevelopment && bWrite) rt::LogWarning(message.str());
}
void Debug::LogWarning(std::initializer_list<DebugText> arrMessage) {
    if (kDevelopment && bWrite) rt::LogWarning(ToStringFromParams(arrMessage));
}
void Debug::LogWarning(const DebugText& message, const rt::Object* context) {
    if (kDevelopment && bWrite) rt::LogWarning(WithContext(message, context));
}

void Debug::LogError(const DebugText& message) { rt::LogError(message.str()); }
void Debug::LogError(std::initializer_list<DebugText> arrMessage_) { rt::LogError(ToStringFromParams(arrMessage_)); }
void Debug::LogError(const DebugText& message, const rt::Object* context) { rt::LogError(WithContext(message, context)); }

void Debug::LogException(const std::exception& exception) { rt::LogError(std::string("exception: ") + exception.what()); }
void Debug::LogException(const std::exception& exception, const rt::Object* context) {
    rt::LogError(WithContext(std::string("exception: ") + exception.what(), context));
}

std::string Debug::ToStringFromParams(std::initializer_list<DebugText> arrMessage) {
    std::string out;
    for (const DebugText& part : arrMessage) {
        // Compares addresses, not texts, so only the first element goes without a separator:
        // nullptr followed by "a" gives ", a".
        if (&part != arrMessage.begin()) out += ", ";
        out += part.str();
    }
    return out;
}

// Follows NDEBUG alone and is independent of kDevelopment.
bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Debug::InitializeFileInfo() {
    _outputString.clear();
    namespace fs = std::filesystem;
    const fs::path folder = rt::Application::persistentDataPath() / "Log";
    std::error_code ec;
    // The error code is not read: a folder that could not be made shows up as a failed fopen
    // below.
    fs::create_directories(folder, ec);
    const std::tm local = Utils::ToLocalTime(Utils::GetCurrentTimeSecondFromEpoch64());
    const fs::path path = folder / (FormatDateTime(local, "yyyyMMdd_HHmmss") + "_Brim.txt");
    // "x": made new, so a file prepared earlier in the same second is never overwritten.
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (!file) {
        LogError("Debug: cannot make the log file " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // Has to come before any other operation on the stream. Without a buffer, no written text
    // waits in the process, where a crash would lose it.
    std::setvbuf(file, nullptr, _IONBF, 0);
    // Closes the file of an earlier successful call. The failure path above leaves both the writer
    // and _localFilePath alone, so the earlier file stays in use.
    StreamWriter().reset(file);
    _localFilePath = path.string();
    return true;
}

std::string Debug::DeleteLines(std::string_view s, int linesToRemove) {
    std::string out;
    int index = 0;
    size_t start = 0;
    while (true) {
        const size_t feed = s.find('\n', start);
        const std::string_view piece = s.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        // Each kept piece gets a feed, the last one too: "a\nb\nc" with 1 gives "b\nc\n". A
        // closing feed leaves an empty last piece, so "a\n" with 0 gives "a\n\n".
        if (index++ >= linesToRemove) (out += piece) += '\n';
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return out;
}

// A negative level counts as 0; cast straight to size_t it would ask for an enormous string.
std::string Debug::MakeSpaceByIndent(int indent) { return std::string(static_cast<size_t>(indent < 0 ? 0 : indent) * 4, ' '); }

std::string Debug::AppendDump(const std::vector<DumpNode>& nodes) {
    std::string dump;
    DumpWriter writer(dump);
    for (size_t i = 0; i < nodes.size(); ++i) writer.Top(nodes[i], i);
    _outputString += dump;
    return dump;
}

}  // namespace Brimlet
