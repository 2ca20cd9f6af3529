// The text form shared by every recipe file of content/: one statement a line, words separated
// by blanks ("quoted words" may hold blanks), key=value arguments, "#" at the start of a word
// begins a comment. Two helpers keep families short:
//   each VAR=a,b,c [VAR2=x,y,z] STATEMENT   repeats the statement once per item (1..9 is a range)
//   template NAME ... end / use NAME k=v    a block of statements with ${k} filled in
// Every problem is thrown as a RecipeError whose text starts with "file:line:".
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One statement after `each` and `use` were expanded; `where` is "file:line".
struct Statement {
    std::string where;
    std::vector<std::string> words;

    const std::string& keyword() const { return words.front(); }
    [[noreturn]] void Fail(const std::string& why) const;
};

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& fileName);
/// Reads and parses a file; the file name in messages is `shownName` (a path relative to
/// content/, so messages read the same on every machine).
std::vector<Statement> ReadRecipeFile(const std::filesystem::path& file, const std::string& shownName);

/// The arguments of a statement: positional words after the keyword and key=value pairs. Every
/// getter reports a bad value with the statement's place; Finish() reports keys nobody read, so
/// a misspelt key is an error instead of a silent default.
class Args {
public:
    explicit Args(const Statement& statement);

    size_t PositionalCount() const { return positional_.size(); }
    const std::string& Positional(size_t index, const char* what) const;

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::string Text(const std::string& key, const std::string& fallback = "");
    std::string RequiredText(const std::string& key);
    float Number(const std::string& key, float fallback);
    float RequiredNumber(const std::string& key);
    /// Numbers separated by commas, exactly `count` of them.
    std::vector<float> Numbers(const std::string& key, size_t count, std::vector<float> fallback);
    bool Flag(const std::string& key);
    void Finish() const;

    const Statement& statement() const { return statement_; }

private:
    const std::string* Find(const std::string& key);

    const Statement& statement_;
    std::vector<std::string> positional_;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> used_;
};

/// Parses a number in the C locale; nothing when the text is not entirely a number.
std::optional<float> ParseNumber(std::string_view text);

}  // namespace contentgen
