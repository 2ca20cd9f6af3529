// Splits the text of a data table into rows of fields. The grammar is the tables' own, not
// RFC 4180: a quote opens a quoted section anywhere in a field, "" inside quotes is one quote,
// """ closes the section, and the cut field then has "" turned into ", a backslash and n into
// a line feed, and one pair of outer quotes removed. Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brimlet {

/// One row as read, with the text line (from 1) on which it starts. Tables come from outside,
/// so a row the grammar would read silently wrong carries the reason in `error`: a quote that
/// is never closed (it would swallow the rest of the table) or a byte-order mark in a field.
struct CSVLine {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;
};

class CSVReader {
public:
    /// Line ends "\r\n" and a lone "\r" count as "\n"; the separator is ','.
    static std::vector<std::vector<std::string>> Read(std::string_view text);
    /// As Read, each row with its line number, for messages that name the line. A byte-order
    /// mark at the very start of the text is dropped.
    static std::vector<CSVLine> ReadLines(std::string_view text);

    static std::vector<std::vector<std::string>> ReadCSV(std::string_view Text, char Separator);
    /// One row starting at iStart; iStart moves past it (past its line feed, if any).
    static std::vector<std::string> ParseCSVline(std::string_view Line, size_t& iStart, char Separator);
    /// Cuts the field from iWordStart up to iEnd, unescapes it, appends it to list and moves
    /// iWordStart past the cut.
    static void AddCSVtoken(std::vector<std::string>& list, std::string_view Line, size_t iEnd, size_t& iWordStart);

private:
    static std::vector<CSVLine> ReadCSVLines(std::string_view Text, char Separator);
    /// ParseCSVline that also tells whether the row ended inside quotes.
    static std::vector<std::string> ParseRow(std::string_view Line, size_t& iStart, char Separator, bool& unclosed);
    static std::string NormaliseLineEnds(std::string_view text);
};

}  // namespace Brimlet
