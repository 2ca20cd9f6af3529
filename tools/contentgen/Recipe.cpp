/*
 * Turns recipe text into flat statements and gives typed access to their arguments. Tokenize cuts
 * the text into lines of words, then the Expander collects the templates and unrolls 'each' and
 * 'use' recursively, filling in variables on the way. What comes out are plain Statements that
 * carry their place in the source. Callers wrap a statement in Args, read the keys they know and
 * call Finish() last, which reports the keys left unread.
 */
#include "Recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace contentgen {
namespace {

// One source line with its 1-based number. Tokenize keeps just lines that have words, so words[0]
// can be read without a check.
struct RawLine {
    int line = 0;
    std::vector<std::string> words;
};

using Vars = std::map<std::string, std::string>;

// Counts 'each' and 'use' levels together; a template that uses itself ends in an error here
// instead of endless recursion.
constexpr int kMaxDepth = 8;

std::string Where(const std::string& file, int line, const std::string& via) {
    return file + ":" + std::to_string(line) + via;
}

std::vector<RawLine> Tokenize(std::string_view text, const std::string& file) {
    std::vector<RawLine> lines;
    int number = 0;
    size_t pos = 0;
    // With <= an empty text still makes one pass; the break at the bottom ends the loop after the
    // last line, with or without a final newline.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so that messages show the line number an editor
        // shows.
        ++number;
        RawLine raw{number, {}};
        std::string word;
        bool inWord = false, quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quoted) {
                if (c == '"') quoted = false;
                else word += c;
            } else if (c == '"') {
                // A quote may open inside a word: name="a b" becomes the single word name=a b.
                // Setting inWord makes "" an empty word instead of nothing.
                quoted = inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) raw.words.push_back(std::move(word));
                // The word was moved from and may hold anything, so it is cleared before reuse.
                word.clear();
                // A '#' inside a word is an ordinary character, which is what lets color=#ff0000
                // through.
                inWord = false;
            } else if (c == '#' && !inWord) {
                break;
            } else {
                word += c;
                inWord = true;
            }
        }
        // Quotes end on their own line; an open one is reported here rather than swallowing the
        // next lines.
        if (quoted) throw RecipeError(Where(file, number, "") + ": a quote is not closed");
        if (inWord) raw.words.push_back(std::move(word));
        if (!raw.words.empty()) lines.push_back(std::move(raw));
        if (end == text.size()) break;
    }
    return lines;
}

// Replaces each ${NAME} by its value: with N=3, "A${N}B" becomes "A3B". Inserted text is not
// scanned again, so a value that holds "${" stays as it is.
std::string Substitute(const std::string& word, const Vars& vars, const std::string& where) {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t open = word.find("${", pos);
        if (open == std::string::npos) break;
        const size_t close = word.find('}', open);
        if (close == std::string::npos) throw RecipeError(where + ": '${' without '}' in '" + word + "'");
        out += word.substr(pos, open - pos);
        const std::string name = word.substr(open + 2, close - open - 2);
        const auto it = vars.find(name);
        if (it == vars.end()) throw RecipeError(where + ": no value for ${" + name + "}");
        out += it->second;
        pos = close + 1;
    }
    return out + word.substr(pos);
}

// Splits at commas and opens ranges: "a,1..3" gives a, 1, 2, 3. Range items are printed anew from
// integers, so "01..03" gives 1, 2, 3.
std::vector<std::string> SplitList(const std::string& list, const std::string& where) {
    std::vector<std::string> items;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        const size_t dots = item.find("..");
        if (dots != std::string::npos) {
            int from = 0, to = 0;
            const auto a = std::from_chars(item.data(), item.data() + dots, from);
            const auto b = std::from_chars(item.data() + dots + 2, item.data() + item.size(), to);
            // Both sides must be numbers to their last character, so an item with ".." that is no
            // range, such as "a..b", is an error and not plain text.
            if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != item.data() + dots ||
                b.ptr != item.data() + item.size() || to < from)
                throw RecipeError(where + ": bad range '" + item + "'");
            for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
        } else {
            if (item.empty()) throw RecipeError(where + ": empty item in list '" + list + "'");
            items.push_back(item);
        }
    }
    return items;
}

class Expander {
public:
    explicit Expander(std::string file) : file_(std::move(file)) {}

    // Works in two passes: templates are gathered first, so a recipe may use one above its
    // definition. The result is moved out of out_, so an Expander serves for one run.
    std::vector<Statement> Run(const std::vector<RawLine>& lines) {
        std::vector<RawLine> body;
        for (size_t i = 0; i < lines.size(); ++i) {
            const RawLine& raw = lines[i];
            if (raw.words[0] == "template") {
                if (raw.words.size() != 2) throw RecipeError(Where(file_, raw.line, "") + ": template takes one name");
                if (templates_.count(raw.words[1]))
                    throw RecipeError(Where(file_, raw.line, "") + ": template '" + raw.words[1] + "' is defined twice");
                std::vector<RawLine> block;
                size_t j = i + 1;
                for (; j < lines.size() && lines[j].words[0] != "end"; ++j) {
                    if (lines[j].words[0] == "template")
                        throw RecipeError(Where(file_, lines[j].line, "") + ": a template cannot hold another template");
                    block.push_back(lines[j]);
                }
                if (j == lines.size()) throw RecipeError(Where(file_, raw.line, "") + ": template without 'end'");
                // The block is stored with its ${} untouched, since the values differ from one
                // 'use' to the next.
                templates_[raw.words[1]] = std::move(block);
                // Lands on the 'end' line, which the loop's ++i then steps over.
                i = j;
            } else if (raw.words[0] == "end") {
                throw RecipeError(Where(file_, raw.line, "") + ": 'end' without 'template'");
            } else {
                body.push_back(raw);
            }
        }
        for (const RawLine& raw : body) Expand(raw, {}, "", 0);
        return std::move(out_);
    }

private:
    // Handles one line and calls itself for what 'each' and 'use' produce; a line that is neither
    // becomes a statement. The copied Vars keep an inner value from leaking back to the caller.
    void Expand(const RawLine& raw, const Vars& vars, const std::string& via, int depth) {
        const std::string where = Where(file_, raw.line, via);
        if (depth > kMaxDepth) throw RecipeError(where + ": templates and 'each' nest too deep");
        const std::string& head = raw.words[0];
        if (head == "each") {
            std::vector<std::pair<std::string, std::vector<std::string>>> lists;
            size_t w = 1;
            for (; w < raw.words.size(); ++w) {
                // Lists see the outer variables but not each other. The first word that is not
                // CAPITALS=... starts the repeated statement, so lower-case key=value arguments
                // are not taken for lists.
                const std::string word = Substitute(raw.words[w], vars, where);
                const size_t eq = word.find('=');
                if (eq == std::string::npos || eq == 0 || word.find("${") != std::string::npos) break;
                const std::string name = word.substr(0, eq);
                if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_'; }))
                    break;
                lists.emplace_back(name, SplitList(word.substr(eq + 1), where));
            }
            if (lists.empty()) throw RecipeError(where + ": 'each' needs VAR=a,b,c");
            if (w == raw.words.size()) throw RecipeError(where + ": 'each' needs a statement to repeat");
            for (const auto& list : lists)
                if (list.second.size() != lists.front().second.size())
                    throw RecipeError(where + ": the lists of 'each' differ in length");
            // The remaining words are kept unsubstituted so that each round fills them with its
            // own values. They may begin with another 'each' or 'use'.
            RawLine rest{raw.line, {raw.words.begin() + static_cast<std::ptrdiff_t>(w), raw.words.end()}};
            for (size_t i = 0; i < lists.front().second.size(); ++i) {
                Vars inner = vars;
                // Lists advance together: A=a,b B=x,y gives a with x and b with y. Nesting a
                // second 'each' gives the combinations instead.
                for (const auto& [name, items] : lists) inner[name] = items[i];
                Expand(rest, inner, via, depth + 1);
            }
        } else if (head == "use") {
            if (raw.words.size() < 2) throw RecipeError(where + ": 'use' needs a template name");
            const std::string name = Substitute(raw.words[1], vars, where);
            const auto it = templates_.find(name);
            if (it == templates_.end()) throw RecipeError(where + ": no template '" + name + "'");
            // A template sees the caller's variables as well; the arguments below override those
            // of the same name.
            Vars inner = vars;
            for (size_t w = 2; w < raw.words.size(); ++w) {
                const std::string word = Substitute(raw.words[w], vars, where);
                const size_t eq = word.find('=');
                if (eq == std::string::npos || eq == 0) throw RecipeError(where + ": 'use' takes key=value, not '" + word + "'");
                inner[word.substr(0, eq)] = word.substr(eq + 1);
            }
            const std::string from = " (use at line " + std::to_string(raw.line) + ")" + via;
            for (const RawLine& line : it->second) Expand(line, inner, from, depth + 1);
        } else {
            Statement s{where, {}};
            // Substitution happens after splitting, so a value with blanks stays one word.
            for (const std::string& word : raw.words) s.words.push_back(Substitute(word, vars, where));
            out_.push_back(std::move(s));
        }
    }

    std::string file_;
    std::map<std::string, std::vector<RawLine>> templates_;
    std::vector<Statement> out_;
};

}  // namespace

void Statement::Fail(const std::string& why) const { throw RecipeError(where + ": " + why); }

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& fileName) {
    return Expander(fileName).Run(Tokenize(text, fileName));
}

std::vector<Statement> ReadRecipeFile(const std::filesystem::path& file, const std::string& shownName) {
    // Binary mode leaves a '\r' before the newline in the text; Tokenize treats it as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecipeError(shownName + ":0: cannot read the file");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseRecipe(text, shownName);
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const char* begin = text.data();
    // from_chars takes no leading '+', so it is stepped over: "+5" gives 5.
    if (!text.empty() && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text has to be used up: "5x" gives nothing, and so does a value outside the range
    // of float.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits each word at its first '=', so a=b=c has the key a and the value b=c; a word without '='
// or starting with it is positional. The statement is held by reference and must outlive the Args.
Args::Args(const Statement& statement) : statement_(statement) {
    for (size_t i = 1; i < statement.words.size(); ++i) {
        const std::string& word = statement.words[i];
        const size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            positional_.push_back(word);
            continue;
        }
        const std::string key = word.substr(0, eq);
        if (values_.count(key)) statement.Fail("'" + key + "' is given twice");
        values_[key] = word.substr(eq + 1);
    }
}

const std::string& Args::Positional(size_t index, const char* what) const {
    if (index >= positional_.size()) statement_.Fail(std::string("'") + statement_.keyword() + "' needs " + what);
    return positional_[index];
}

// Finding a key marks it as read for Finish(). Has() does not, so a key that is merely tested
// still counts as unknown.
const std::string* Args::Find(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    used_[key] = true;
    return &it->second;
}

std::string Args::Text(const std::string& key, const std::string& fallback) {
    const std::string* v = Find(key);
    return v ? *v : fallback;
}

std::string Args::RequiredText(const std::string& key) {
    const std::string* v = Find(key);
    if (!v) statement_.Fail("'" + statement_.keyword() + "' needs " + key + "=");
    return *v;
}

// The fallback stands in for an absent key; an empty value such as fov= is an error.
float Args::Number(const std::string& key, float fallback) {
    const std::string* v = Find(key);
    if (!v) return fallback;
    const auto n = ParseNumber(*v);
    if (!n) statement_.Fail(key + "=" + *v + " is not a number");
    return *n;
}

float Args::RequiredNumber(const std::string& key) {
    if (!Has(key)) statement_.Fail("'" + statement_.keyword() + "' needs " + key + "=");
    // The fallback 0 is not reached, because the key is known to exist.
    return Number(key, 0);
}

// The fallback is returned as given, without a check against 'count'.
std::vector<float> Args::Numbers(const std::string& key, size_t count, std::vector<float> fallback) {
    const std::string* v = Find(key);
    if (!v) return fallback;
    std::vector<float> out;
    std::stringstream in(*v);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto n = ParseNumber(item);
        if (!n) statement_.Fail(key + "=" + *v + " is not a list of numbers");
        out.push_back(*n);
    }
    if (out.size() != count) statement_.Fail(key + "= needs " + std::to_string(count) + " numbers separated by commas");
    return out;
}

// Needs the key=value form: a bare word without '=' is positional and leaves the flag false.
bool Args::Flag(const std::string& key) {
    const std::string* v = Find(key);
    if (!v) return false;
    if (*v == "1" || *v == "yes") return true;
    if (*v == "0" || *v == "no") return false;
    statement_.Fail(key + "=" + *v + " must be yes or no");
}

// Call it after the last getter; a key read later would be reported as unknown.
void Args::Finish() const {
    for (const auto& [key, value] : values_)
        if (!used_.count(key)) statement_.Fail("'" + statement_.keyword() + "' has no key '" + key + "'");
}

}  // namespace contentgen
