// Typed key-value preferences kept in one small text file, written atomically so that a crash
// mid-save never loses the previous settings.
//
// File layout (UTF-8 text, lines sorted by key so the file is stable between saves):
//   brimlet-prefs 1
//   int <key-length> <key> <decimal>
//   float <key-length> <key> <shortest round-trip decimal>
//   string <key-length> <key> <value-length> <value>
//   end <record-count>
// Lengths count raw bytes. Keys and string values escape '\\', line breaks and other control bytes
// ("\\\\", "\\n", "\\r", "\\xHH"), so every record stays on one line; the lengths and the closing
// count let a truncated file be told apart from a complete one. Anything that does not match this
// layout exactly makes the whole file unreadable: it is moved aside, never half-loaded.
//
// Not thread-safe: one owner, one thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

class PrefsStore {
public:
    /// Loads `file` when it exists. An unreadable file is logged and renamed to
    /// `<name>.corrupt-<N>`, and the store starts empty.
    explicit PrefsStore(std::filesystem::path file);

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Reads give `def` when the key is missing or holds a value of another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    /// Writes replace whatever the key held, whatever its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file when anything changed since the last load or save; true when nothing was
    /// to be done. On failure logs, returns false, leaves the old file as it was and keeps the
    /// changes pending for the next attempt.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    /// Told of every preference file written, after the write (tests stop the app there).
    static inline std::function<void(const std::filesystem::path&)> onFileWritten;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Put(std::string_view key, Value value);
    bool MoveAside(std::string& error);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: saving over it would destroy it.
    bool mustMoveAside_ = false;
};

}  // namespace rt
