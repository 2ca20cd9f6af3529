/*
 * Keeps typed preferences in an ordered map and stores them as a text file with a header, one
 * record per line and a closing count. The constructor loads the file, accepting it whole or not
 * at all; a file that fails to read or parse is renamed aside so that a later save cannot destroy
 * it. Setters go through Put, which marks the store dirty only on a real change. Save writes a
 * temporary file, syncs it and renames it over the old one, so a crash leaves either the old
 * content or the new.
 */
#include "runtime/PrefsStore.h"

#include "runtime/FileRead.h"
#include "runtime/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iterator>
#include <system_error>
#include <utility>

namespace rt {
namespace {

namespace fs = std::filesystem;

// Compared exactly on load, so changing it makes every existing file count as unreadable and be
// moved aside.
constexpr std::string_view kHeader = "brimlet-prefs 1";
constexpr std::string_view kEnd = "end";
// Both Serialise and ParseAll rely on this order; reordering the variant without this table would
// mislabel values.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};  // indexed like the variant

using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

template <typename T>
void AppendNumber(std::string& out, T value) {
    // Ample for any int, size_t or shortest-form float, the types passed here, so the conversion
    // cannot run out of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Escaping line breaks keeps every record on one line, which the parser's line numbers and
// RestOfLine depend on. Spaces stay as they are, because the stored length tells where a field
// ends.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            // Always two digits, high half first: byte 0x1B becomes \x1B.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;  // bytes from 0x80 up are UTF-8 and stay as they are
        }
    }
}

// The map is ordered by raw key bytes, which keeps the file identical from one save to the next.
std::string Serialise(const ValueMap& values) {
    std::string out;
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += kTypeNames[value.index()];
        out += ' ';
        // Lengths count raw bytes before escaping. Key "a b" with the int 7 gives `int 3 a b 7`,
        // and a value made of a, a line break and b has length 3 though it takes four characters
        // in the file.
        AppendNumber(out, key.size());
        out += ' ';
        AppendEscaped(out, key);
        out += ' ';
        if (const int* i = std::get_if<int>(&value)) {
            AppendNumber(out, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            AppendNumber(out, *f);  // shortest form that reads back to the same bits
        } else {
            const std::string& s = std::get<std::string>(value);
            AppendNumber(out, s.size());
            out += ' ';
            AppendEscaped(out, s);
        }
        out += '\n';
    }
    // The count lets the parser notice whole records that have gone missing, which the remaining
    // lines alone would not show.
    out += kEnd;
    out += ' ';
    AppendNumber(out, values.size());
    out += '\n';
    return out;
}

// Reads the whole layout or nothing; the first fault is reported with its line number.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // On failure `out` may hold the records read before the fault, so the caller must pass a map
    // it can throw away.
    bool Parse(ValueMap& out, std::string& error) {
        const bool ok = ParseAll(out);
        if (!ok) {
            error = "line ";
            // line_ starts at 1 for the header and rises only after a line is fully read, so it
            // names the line at fault.
            AppendNumber(error, line_);
            error += ": ";
            error += error_;
        }
        return ok;
    }

private:
    bool ParseAll(ValueMap& out) {
        std::string_view header;
        if (!RestOfLine(header)) return false;
        if (header != kHeader) return Fail("unknown header");
        ++line_;
        for (std::size_t records = 0;; ++records) {
            std::string_view word;
            if (!Word(word)) return false;
            // Tested before the type names, so no value type may ever be called `end`.
            if (word == kEnd) return ParseEnd(records);
            std::size_t type = 0;
            while (type < std::size(kTypeNames) && kTypeNames[type] != word) ++type;
            if (type == std::size(kTypeNames)) return Fail("unknown record type");

            std::size_t keyLength = 0;
            std::string key;
            // The checks run left to right and stop at the first failure, which has already set
            // error_ through Fail.
            if (!Length(keyLength) || !Expect(' ') || !Field(keyLength, key) || !Expect(' ')) return false;
            // Without this test emplace would quietly keep the first value and drop the second.
            if (out.contains(key)) return Fail("duplicate key");

            Value value;
            if (type == 0) {
                int i = 0;
                if (!NumberToEndOfLine(i)) return false;
                value = i;
            } else if (type == 1) {
                float f = 0.0f;
                if (!NumberToEndOfLine(f)) return false;
                value = f;
            } else {
                std::size_t valueLength = 0;
                std::string s;
                if (!Length(valueLength) || !Expect(' ') || !Field(valueLength, s) || !Expect('\n')) return false;
                value = std::move(s);
            }
            out.emplace(std::move(key), std::move(value));
            ++line_;
        }
    }

    bool ParseEnd(std::size_t records) {
        std::size_t count = 0;
        if (!NumberToEndOfLine(count)) return false;
        if (count != records) return Fail("record count does not match");
        // The end line must be the last thing in the file, down to its line break.
        if (pos_ != text_.size()) return Fail("content after the end line");
        return true;
    }

    // Returns false so that callers can write `return Fail(...)`.
    bool Fail(std::string_view what) {
        error_ = what;
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    bool Expect(char c) {
        if (AtEnd()) return Fail("truncated");
        if (text_[pos_] != c) return Fail("malformed record");
        ++pos_;
        return true;
    }

    // Up to the next '\n', which is consumed; a missing one means the file was cut short.
    bool RestOfLine(std::string_view& line) {
        const std::size_t newline = text_.find('\n', pos_);
        if (newline == std::string_view::npos) return Fail("truncated");
        line = text_.substr(pos_, newline - pos_);
        pos_ = newline + 1;
        return true;
    }

    bool Word(std::string_view& word) {
        // Stopping at a line break too keeps the word within its line; Expect then refuses it,
        // since a space must follow.
        const std::size_t end = text_.find_first_of(" \n", pos_);
        if (end == std::string_view::npos) return Fail("truncated");
        word = text_.substr(pos_, end - pos_);
        pos_ = end;
        return Expect(' ');
    }

    bool Length(std::size_t& length) {
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + text_.size();
        const auto [ptr, ec] = std::from_chars(first, last, length);
        // An unsigned from_chars accepts no sign or leading space, so `-1` is a bad length, as is
        // a number too large for size_t.
        if (ec != std::errc{}) return Fail(AtEnd() ? "truncated" : "bad length");
        pos_ += static_cast<std::size_t>(ptr - first);
        return true;
    }

    template <typename T>
    bool NumberToEndOfLine(T& value) {
        std::string_view token;
        if (!RestOfLine(token)) return false;
        const char* last = token.data() + token.size();
        const auto [ptr, ec] = std::from_chars(token.data(), last, value);
        // from_chars stops at the first character it cannot use, so `12x` would read as 12 if ptr
        // were not compared with the end.
        if (token.empty() || ec != std::errc{} || ptr != last) return Fail("bad number");
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }

    // Decodes escapes until `length` raw bytes are read. Lengths come from the file, so nothing is
    // reserved up front: a bogus huge length simply runs into the end of the text.
    bool Field(std::size_t length, std::string& out) {
        // Counts decoded bytes: the four characters of \x1B advance it by one. A length of 0 reads
        // nothing and leaves the field empty.
        while (out.size() < length) {
            if (AtEnd()) return Fail("truncated");
            const char c = text_[pos_++];
            if (c == '\n') return Fail("line break inside a field");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail("truncated");
            const char e = text_[pos_++];
            if (e == '\\') {
                out += '\\';
            } else if (e == 'n') {
                out += '\n';
            } else if (e == 'r') {
                out += '\r';
            } else if (e == 'x') {
                // pos_ never passes the end here, so the unsigned subtraction cannot wrap.
                if (text_.size() - pos_ < 2) return Fail("truncated");
                const int high = HexDigit(text_[pos_]);
                const int low = HexDigit(text_[pos_ + 1]);
                if (high < 0 || low < 0) return Fail("bad escape");
                // For `1B` this is 1 * 16 + 11 = 27.
                out += static_cast<char>(high * 16 + low);
                pos_ += 2;
            } else {
                return Fail("bad escape");
            }
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the data: if 4 of 10 bytes went out, the loop goes on with
        // the other 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes and syncs `path` so that a rename after it publishes complete content only.
bool WriteDurably(const fs::path& path, std::string_view data, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + path.string() + "': " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteAll(fd, data);
    if (!ok) error = "cannot write '" + path.string() + "': " + ErrnoText(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot sync '" + path.string() + "': " + ErrnoText(errno);
    }
    // close can report a late write error, so it counts as a failure too, but it must not replace
    // an earlier message. The descriptor is closed on every path.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close '" + path.string() + "': " + ErrnoText(errno);
    }
    return ok;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder, and
// the new content is already safe in the file by then.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so that -0.0f replacing 0.0f (or a NaN replacing itself) counts as it should.
    if (const float* f = std::get_if<float>(&a)) {
        // The index test above ensures that b holds a float as well, so this get cannot throw.
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    try {
        Load();
    } catch (const std::exception& e) {
        // A failed load, such as one that runs out of memory, leaves an empty store instead of
        // escaping the constructor.
        values_.clear();
        LogError("prefs: cannot load '" + file_.string() + "': " + e.what());
    }
}

void PrefsStore::Load() {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (status.type() == fs::file_type::not_found) return;  // first start
    if (status.type() == fs::file_type::none) {
        LogError("prefs: cannot inspect '" + file_.string() + "': " + ec.message());
        return;
    }
    if (status.type() != fs::file_type::regular) {
        // Not ours to move: someone put a folder or device there. Saving will fail and say so.
        LogError("prefs: '" + file_.string() + "' is not a regular file; starting with no preferences");
        return;
    }

    std::string text;
    std::string reason;
    ValueMap loaded;
    // Parses into a separate map, so a fault in a late record leaves values_ untouched. `reason`
    // is filled by whichever of the two steps fails.
    if (ReadWholeFile(file_, text, reason) && Parser(text).Parse(loaded, reason)) {
        values_ = std::move(loaded);
        return;
    }

    std::string message = "prefs: '" + file_.string() + "' is unreadable (" + reason + "); starting with no preferences";
    std::string moved;
    if (MoveAside(moved)) {
        message += "; old file kept as '" + moved + "'";
    } else {
        message += "; could not move it aside: " + moved;
        // The unreadable file still sits at file_, where the rename in Save would replace it; the
        // flag makes Save move it first.
        mustMoveAside_ = true;
    }
    LogError(message);
}

// On success `result` receives the new name, on failure the reason.
bool PrefsStore::MoveAside(std::string& result) {
    // Tries .corrupt-1, then .corrupt-2 and so on; n wraps to 0 after the largest unsigned value,
    // which ends the loop.
    for (unsigned n = 1; n != 0; ++n) {
        fs::path target = file_;
        target += ".corrupt-";
        std::string suffix;
        AppendNumber(suffix, n);
        target += suffix;

        std::error_code ec;
        // Looks at the link itself, so a symbolic link to a missing target still counts as a taken
        // name; rename would replace it.
        const fs::file_type type = fs::symlink_status(target, ec).type();
        if (type == fs::file_type::none) {
            result = "cannot inspect '" + target.string() + "': " + ec.message();
            return false;
        }
        if (type != fs::file_type::not_found) continue;  // an earlier moved-aside file stays untouched

        fs::rename(file_, target, ec);
        if (ec) {
            result = "cannot rename to '" + target.string() + "': " + ec.message();
            return false;
        }
        result = target.string();
        return true;
    }
    result = "no free name left";
    return false;
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Types are not converted: a key stored with SetFloat yields the default here, as if it were
    // absent. The other getters do the same.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(def);
}

// Adds or replaces a value. A new type under an old key counts as a change even for equal numbers,
// such as int 1 and float 1.
void PrefsStore::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;  // unchanged: no reason to rewrite the file
    }
    dirty_ = true;
}

void PrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Removing an absent key changes nothing, so it must not cause a write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PrefsStore::Save() {
    // With no change there is nothing to write, so a first start that sets no preference creates
    // no file.
    if (!dirty_) return true;
    try {
        std::string error;
        if (mustMoveAside_) {
            // `error` serves both ways: it holds the reason on failure and the new file name on
            // success, which the message below prints.
            if (!MoveAside(error)) {
                LogError("prefs: not saving over unreadable '" + file_.string() + "': " + error);
                return false;
            }
            mustMoveAside_ = false;
            LogInfo("prefs: unreadable old file kept as '" + error + "'");
        }

        const fs::path folder = file_.parent_path();
        std::error_code ec;
        if (!folder.empty()) {
            // An existing folder is not an error here, so this runs on every save.
            fs::create_directories(folder, ec);
            if (ec) {
                LogError("prefs: cannot create folder '" + folder.string() + "': " + ec.message());
                return false;
            }
        }

        fs::path temporary = file_;
        // Beside the real file, hence in the same folder, so the rename below can replace the old
        // file in one step.
        temporary += ".tmp";
        if (!WriteDurably(temporary, Serialise(values_), error)) {
            fs::remove(temporary, ec);
            LogError("prefs: cannot save '" + file_.string() + "': " + error);
            return false;
        }
        fs::rename(temporary, file_, ec);
        if (ec) {
            // Copied first, because the remove below overwrites ec.
            const std::string reason = ec.message();
            fs::remove(temporary, ec);
            LogError("prefs: cannot save '" + file_.string() + "': cannot replace it: " + reason);
            return false;
        }
        SyncFolder(folder);
        // Cleared only once the new file is in place. Each failure return above leaves it set, so
        // the next Save tries again.
        dirty_ = false;
        // Called after dirty_ is cleared, so the hook sees the finished file and a store with
        // nothing left to save.
        if (onFileWritten) onFileWritten(file_);
        return true;
    } catch (const std::exception& e) {
        // Building strings and paths can throw, for instance when memory runs out; callers get
        // false and a log entry instead.
        LogError("prefs: cannot save '" + file_.string() + "': " + e.what());
        return false;
    }
}

}  // namespace rt
