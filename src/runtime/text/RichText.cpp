/*
 * Splits code points into runs of one style. ParseRichText gathers the characters after each '<'
 * and offers them to Parser::Apply: an accepted tag is skipped, while a refused one costs only its
 * '<', which becomes text before scanning resumes at the next character. The parser keeps a stack
 * for each attribute, rebuilds the style from the base and the stack tops after each tag, and
 * closes the current run when that style differs. Finish must come last, since it hands the runs
 * away.
 */
#include "runtime/text/RichText.h"

#include <optional>
#include <string>

namespace rt {
namespace {

// Longest tag looked at; anything longer is text.
constexpr size_t kMaxTagLength = 32;
// Equals FontLibrary::kMaxPixelSize, so a size set by a tag is not clamped there; nothing in the
// code ties the two together.
constexpr int kMaxSize = 512;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"black", {0, 0, 0, 1}},      {"white", {1, 1, 1, 1}},   {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},    {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNamed)
        if (v == n.name) return n.color;
    // Seven characters are '#' with three hex pairs, nine add alpha. This check also keeps v[i +
    // 1] in range in the loop below.
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // "#FF8000" gives 1, 128 / 255 (about 0.5) and 0, and alpha keeps its initial 1.
    for (size_t i = 1, c = 0; i < v.size(); i += 2, ++c) {
        const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> ParseSize(std::string_view v) {
    // At most four digits, so n stays within 9999 and cannot overflow; signs and blanks are
    // refused below.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kMaxSize) return std::nullopt;
    return n;
}

// Separate stacks let tags of different kinds close in any order: "a<b>b<i>c</b>d</i>" gives a
// plain, b bold, c bold italic and d italic.
class Parser {
public:
    Parser(const RichStyle& base) : base_(base), style_(base) {}

    // Applies the tag if it is one we know and it is well formed; false leaves it as text.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bold_, 1);
        if (tag == "i") return Open(italic_, 1);
        if (tag == "/b") return Close(bold_);
        if (tag == "/i") return Close(italic_);
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag.starts_with("color=")) {
            const std::optional<Color> c = ParseColor(tag.substr(6));
            if (!c) return false;
            // Scaled by the base alpha, so a label at half opacity keeps its marked-up words at
            // half opacity too.
            colors_.push_back(c->WithAlpha(c->a * base_.color.a));
            return Restyle();
        }
        if (tag.starts_with("size=")) {
            const std::optional<int> s = ParseSize(tag.substr(5));
            if (!s) return false;
            sizes_.push_back(*s);
            return Restyle();
        }
        return false;
    }

    void Append(char32_t c) { text_.push_back(c); }

    std::vector<RichRun> Finish() {
        Cut();
        return std::move(runs_);
    }

private:
    template <typename T>
    bool Open(std::vector<T>& stack, T value) {
        // For bold and italic the value pushed is only a marker; Restyle asks just whether the
        // stack is empty.
        stack.push_back(value);
        return Restyle();
    }
    template <typename T>
    bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return Restyle();
    }
    bool Restyle() {
        RichStyle next = base_;
        next.bold = base_.bold || !bold_.empty();
        next.italic = base_.italic || !italic_.empty();
        if (!colors_.empty()) next.color = colors_.back();
        if (!sizes_.empty()) next.size = sizes_.back();
        // A tag that changes nothing, such as <b> inside bold text, does not split the run. The
        // gathered text belongs to the old style, so it is cut before style_ changes.
        if (next != style_) {
            Cut();
            style_ = next;
        }
        return true;
    }
    void Cut() {
        // Keeps adjacent tags from producing empty runs; empty input therefore yields no run at
        // all.
        if (text_.empty()) return;
        runs_.push_back({std::move(text_), style_});
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        text_.clear();
    }

    RichStyle base_, style_;
    std::vector<int> bold_, italic_, sizes_;
    std::vector<Color> colors_;
    std::u32string text_;
    std::vector<RichRun> runs_;
};

}  // namespace

std::vector<RichRun> ParseRichText(std::u32string_view text, const RichStyle& base, bool rich) {
    Parser parser(base);
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            std::string tag;
            size_t j = i + 1;
            for (; j < text.size() && j - i <= kMaxTagLength; ++j) {
                const char32_t c = text[j];
                // Stopping at a second '<' lets "<<b>x" show one '<' and then a bold x. Stopping
                // at 0x80 keeps the cast to char lossless.
                if (c == U'>' || c == U'<' || c >= 0x80) break;
                tag.push_back(static_cast<char>(c));
            }
            if (j < text.size() && text[j] == U'>' && parser.Apply(tag)) {
                i = j;
                continue;
            }
        }
        parser.Append(text[i]);
    }
    return parser.Finish();
}

}  // namespace rt
