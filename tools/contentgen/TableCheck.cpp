/*
 * Checks every game table in the source folder and copies them to the output only when all have
 * passed. BuildTables first compares the folder's entries with the schema list, then reads each
 * table in schema order, checking its form, header and rows while it collects string ids and their
 * uses. References are settled after the last table, and only then is the output folder replaced.
 * The first problem found throws and ends the run, leaving the earlier output as it was.
 */
#include "TableCheck.h"

#include <map>
#include <set>

#include "OutputFiles.h"
#include "Recipe.h"
#include "platform/FileIo.h"
#include "tables/CSVReader.h"
#include "tables/TableSchema.h"

namespace contentgen {
namespace fs = std::filesystem;

namespace {

// One mention of a string id, kept with its file and line so that a missing string can be reported
// where it is used.
struct StringUse {
    std::string id;
    std::string where;
};

}  // namespace

int BuildTables(const BuildOptions& o) {
    const fs::path folder = o.source / "tables";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    const std::string shownFolder = o.shownSource + "/tables";

    std::set<std::string> expected;
    for (const Brimlet::TableSchema& schema : Brimlet::AllTableSchemas()) expected.insert(std::string(schema.name) + ".csv");
    // A subfolder or a stray file of another type is refused too, since each entry's name must be
    // in the set.
    for (const auto& entry : fs::directory_iterator(folder))
        if (!expected.count(entry.path().filename().string()))
            throw RecipeError(shownFolder + "/" + entry.path().filename().string() + ":0: not one of the eleven tables");

    std::map<std::string, std::string> texts;
    std::set<std::string> stringIds;
    // Uses are only gathered during the loop, because a table may be read before the string table
    // that defines its ids.
    std::vector<StringUse> uses;
    for (const Brimlet::TableSchema& schema : Brimlet::AllTableSchemas()) {
        const std::string file = std::string(schema.name) + ".csv";
        const std::string shown = shownFolder + "/" + file;
        std::optional<platform::Bytes> bytes = platform::ReadFileBytes(folder / file);
        if (!bytes) throw RecipeError(shown + ":0: the table is missing");
        std::string text(bytes->begin(), bytes->end());
        // Without a final line feed the reader drops an empty last cell, and the row comes up short.
        if (text.empty() || text.back() != '\n') throw RecipeError(shown + ":0: the file must end with a line feed");

        const std::vector<Brimlet::CSVLine> rows = Brimlet::CSVReader::ReadLines(text);
        if (rows.size() < 2) throw RecipeError(shown + ":1: two header lines are needed");
        std::vector<std::string> names;
        for (const Brimlet::TableColumn& column : schema.columns) names.emplace_back(column.name);
        if (rows[0].fields != names) throw RecipeError(shown + ":1: the header must name the columns of the table in order");

        std::set<std::string> ids;
        // Rows 0 and 1 are the two header lines; only the first is compared with the schema.
        for (size_t r = 2; r < rows.size(); ++r) {
            const Brimlet::CSVLine& row = rows[r];
            const std::string where = shown + ":" + std::to_string(row.line);
            if (row.fields.empty() || row.fields[0].empty()) throw RecipeError(where + ": a row needs an id");
            // Must run before the column loop below, which reads a cell for each schema column and
            // relies on short rows being turned away here.
            if (std::optional<std::string> reason = Brimlet::CheckTableRow(schema, row.fields)) throw RecipeError(where + ": " + *reason);
            if (!ids.insert(row.fields[0]).second) throw RecipeError(where + ": the id '" + row.fields[0] + "' is used twice");
            for (size_t c = 0; c < schema.columns.size(); ++c) {
                const Brimlet::E_ColumnType type = schema.columns[c].type;
                if (type == Brimlet::E_ColumnType::STRING_ID) uses.push_back({row.fields[c], where});
                if (type == Brimlet::E_ColumnType::STRING_ID_LIST)
                    for (const std::string& id : Brimlet::SplitTableList(row.fields[c])) uses.push_back({id, where});
            }
            if (schema.name == "stringtable") {
                stringIds.insert(row.fields[0]);
                // Starts at column 1, as column 0 is the id.
                for (size_t c = 1; c < schema.columns.size(); ++c)
                    if (row.fields[c].empty())
                        throw RecipeError(where + ": the " + std::string(schema.columns[c].name) + " text is empty");
            }
        }
        texts[file] = std::move(text);
    }
    for (const StringUse& use : uses)
        if (!stringIds.count(use.id)) throw RecipeError(use.where + ": no string-table row '" + use.id + "'");

    // Removing the whole folder also drops tables left by an earlier build; with the error code
    // passed, a folder that does not exist yet is no problem.
    fs::remove_all(o.out / "tables", ec);
    for (const auto& [file, text] : texts) Write(o.out / "tables" / file, text);
    return static_cast<int>(texts.size());
}

}  // namespace contentgen
