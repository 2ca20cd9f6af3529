/*
 * Turns table text into rows in layers: Read and ReadLines normalise line ends, ReadCSVLines walks
 * the text row by row, and ParseRow finds the field ends while AddCSVtoken cuts and unescapes each
 * field. One position, passed by reference, carries the progress from row to row. Scanning only
 * steps over escapes; they are resolved after the cut.
 */
#include "tables/CSVReader.h"

#include <algorithm>

namespace Brimlet {

namespace {
constexpr char Q = '"';
constexpr char LF = '\n';
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The search resumes after the inserted text, so four quotes become two, not one. from must not be
// empty.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
}
}  // namespace

std::string CSVReader::NormaliseLineEnds(std::string_view text) {
    std::string s(text);
    // Pairs go first: otherwise "a\r\nb" would become "a\n\nb", with a blank row in between.
    ReplaceAll(s, "\r\n", "\n");
    std::replace(s.begin(), s.end(), '\r', '\n');
    return s;
}

std::vector<std::vector<std::string>> CSVReader::Read(std::string_view text) {
    return ReadCSV(NormaliseLineEnds(text), ',');
}

std::vector<CSVLine> CSVReader::ReadLines(std::string_view text) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return ReadCSVLines(NormaliseLineEnds(text), ',');
}

std::vector<std::vector<std::string>> CSVReader::ReadCSV(std::string_view Text, char Separator) {
    std::vector<std::vector<std::string>> rows;
    for (CSVLine& row : ReadCSVLines(Text, Separator)) rows.push_back(std::move(row.fields));
    return rows;
}

std::vector<CSVLine> CSVReader::ReadCSVLines(std::string_view Text, char Separator) {
    std::vector<CSVLine> rows;
    size_t p = 0;
    int line = 1;
    while (p < Text.size()) {
        const size_t start = p;
        bool unclosed = false;
        // The braces evaluate left to right, and ParseRow moves p on by at least one character, so
        // the loop ends. ParseRow leaves unclosed untouched when it stops at a line feed, hence
        // the false above.
        CSVLine row{line, ParseRow(Text, p, Separator, unclosed), {}};
        if (unclosed) {
            row.error = "a quote opened here is never closed";
        } else if (std::any_of(row.fields.begin(), row.fields.end(),
                               [](const std::string& f) { return f.find(kBom) != std::string::npos; })) {
            row.error = "a field holds a byte-order mark";
        }
        line += static_cast<int>(std::count(Text.begin() + static_cast<std::ptrdiff_t>(start),
                                             Text.begin() + static_cast<std::ptrdiff_t>(p), LF));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CSVReader::ParseCSVline(std::string_view Line, size_t& iStart, char Separator) {
    bool unclosed = false;
    return ParseRow(Line, iStart, Separator, unclosed);
}

std::vector<std::string> CSVReader::ParseRow(std::string_view Line, size_t& iStart, char Separator, bool& unclosed) {
    std::vector<std::string> fields;
    size_t s = iStart;
    bool quoted = false;
    size_t& p = iStart;
    while (p < Line.size()) {
        const char c = Line[p];
        if (quoted) {
            if (c == Q) {
                // In "a""" the last three quotes are an escaped quote and the closing one, so the
                // section ends there and the field becomes a".
                if (p + 1 < Line.size() && Line[p + 1] == Q) {
                    if (p + 2 < Line.size() && Line[p + 2] == Q) {
                        p += 2;
                        quoted = false;
                    } else {
                        p += 1;
                    }
                } else {
                    quoted = false;
                }
            }
        } else if (c == LF || c == Separator) {
            AddCSVtoken(fields, Line, p, s);
            if (c == LF) {
                ++p;
                return fields;
            }
        } else if (c == Q) {
            quoted = true;
        }
        ++p;
    }
    // Only a row without a line feed gets here; its last field runs to the end of the text.
    if (s < Line.size()) AddCSVtoken(fields, Line, Line.size(), s);
    unclosed = quoted;
    return fields;
}

void CSVReader::AddCSVtoken(std::vector<std::string>& list, std::string_view Line, size_t iEnd, size_t& iWordStart) {
    std::string token(Line.substr(iWordStart, iEnd - iWordStart));
    iWordStart = iEnd + 1;
    // For "a""b" this gives "a"b", and dropping the outer pair below leaves a"b.
    ReplaceAll(token, "\"\"", "\"");
    ReplaceAll(token, "\\n", "\n");
    if (token.size() > 1 && token.front() == Q && token.back() == Q) token = token.substr(1, token.size() - 2);
    list.push_back(std::move(token));
}

}  // namespace Brimlet
