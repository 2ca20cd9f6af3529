/*
 * Compares the tasks placed in the house files with the rows of the two task tables, in both
 * directions. CheckHouseTasks loads both tables into one map by id through ReadRows, then makes
 * sure that each house task has a row of that same house. After that it goes through the rows and
 * requires a matching task with exactly the options from ExpectedOptions, or no task at all when
 * the row is not a prop. The first mismatch throws a RecipeError, and without a tables folder
 * nothing is checked.
 */
#include "TaskCheck.h"

#include <algorithm>
#include <map>

#include "Recipe.h"
#include "platform/FileIo.h"
#include "tables/CSVReader.h"

namespace contentgen {
namespace fs = std::filesystem;

namespace {

struct TaskRow {
    std::string where;
    std::string house;  ///< the house of the row's episode
    int way = 0;        ///< vestora_way; special props count as ADD
    int slots = 1;
};

// The first three are told apart when options are worked out. Codes from kFirstClothes up are not
// props, and kReveal among them only changes the wording of the error.
constexpr int kRemove = 0, kChange = 1, kAdd = 2, kReveal = 100, kFirstClothes = 10;

int Column(const std::vector<std::string>& header, const char* name, const std::string& where) {
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) throw RecipeError(where + ":1: no column " + name);
    return static_cast<int>(it - header.begin());
}

// The rows of one task table, by id; `special` rows are "sp_EEE_SS", the others "EEE_SS".
void ReadRows(const BuildOptions& o, const char* table, bool special, std::map<std::string, TaskRow>& rows) {
    const std::string shown = o.shownSource + "/tables/" + table + ".csv";
    const std::optional<platform::Bytes> bytes = platform::ReadFileBytes(o.source / "tables" / (std::string(table) + ".csv"));
    if (!bytes) throw RecipeError(shown + ":0: the table is missing");
    const std::vector<Brimlet::CSVLine> lines = Brimlet::CSVReader::ReadLines(std::string(bytes->begin(), bytes->end()));
    if (lines.size() < 2) throw RecipeError(shown + ":1: two header lines are needed");
    const int slot = Column(lines[0].fields, "slot_type", shown);
    // Special rows have no such column to read; -1 skips it below, so they keep kAdd.
    const int way = special ? -1 : Column(lines[0].fields, "vestora_way", shown);
    for (size_t r = 2; r < lines.size(); ++r) {
        const std::vector<std::string>& f = lines[r].fields;
        const std::string where = shown + ":" + std::to_string(lines[r].line);
        const std::string& id = f.at(0);
        const size_t episodeAt = special ? 3 : 0;
        // Guards the substr below. "012_03" is read from position 0 and "sp_012_03" from position
        // 3, and both give the house "Episode012".
        if (id.size() < episodeAt + 3) throw RecipeError(where + ": the id " + id + " names no episode");
        TaskRow row{where, "Episode" + id.substr(episodeAt, 3), kAdd, 1};
        const std::optional<float> slots = ParseNumber(f.at(static_cast<size_t>(slot)));
        // A cell that is not a number counts as one slot.
        row.slots = slots ? static_cast<int>(*slots) : 1;
        if (way >= 0)
            if (const std::optional<float> w = ParseNumber(f.at(static_cast<size_t>(way)))) row.way = static_cast<int>(*w);
        rows[id] = std::move(row);
    }
}

// Built in ascending order, which the comparison with the sorted task options needs. Removing
// gives -1 alone whatever the slots, changing with 3 slots gives -1,1,2,3 and adding with 2 slots
// gives 1,2.
std::vector<int> ExpectedOptions(const TaskRow& row) {
    std::vector<int> options;
    if (row.way == kRemove || row.way == kChange) options.push_back(-1);
    if (row.way != kRemove)
        for (int n = 1; n <= row.slots; ++n) options.push_back(n);
    return options;
}

std::string Listed(const std::vector<int>& options) {
    std::string text;
    for (int n : options) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

}  // namespace

void CheckHouseTasks(const BuildOptions& o, const std::vector<HouseFile>& houses) {
    std::error_code ec;
    if (!fs::is_directory(o.source / "tables", ec)) return;
    std::map<std::string, TaskRow> rows;
    ReadRows(o, "episode_prop", false, rows);
    ReadRows(o, "episode_special_prop", true, rows);

    // Holds pointers into the caller's vector, valid because it is not changed during the check.
    std::map<std::string, const HouseFile*> byName;
    for (const HouseFile& h : houses) byName[h.name] = &h;
    for (const HouseFile& h : houses)
        for (const HouseTask& t : h.tasks) {
            const auto row = rows.find(t.id);
            if (row == rows.end() || row->second.house != h.name)
                throw RecipeError(t.where + ": the task " + t.id + " has no row of " + h.name + " in the task tables");
        }
    for (const auto& [id, row] : rows) {
        const auto house = byName.find(row.house);
        // A row whose episode has no house file is passed over, so houses can be added one at a
        // time.
        if (house == byName.end()) continue;
        const auto task = std::find_if(house->second->tasks.begin(), house->second->tasks.end(), [&](const HouseTask& t) { return t.id == id; });
        const bool prop = row.way < kFirstClothes;
        if (!prop) {
            if (task != house->second->tasks.end())
                throw RecipeError(task->where + ": the row " + id + " is " + (row.way == kReveal ? "the reveal" : "clothes") + ", not a prop");
            continue;
        }
        if (task == house->second->tasks.end()) throw RecipeError(row.where + ": the task " + id + " has no object in " + row.house);
        // Sorted in a copy, so the order in the house file does not matter. Duplicates stay, and
        // 1,1,2 does not pass for 1,2.
        std::vector<int> have = task->options;
        std::sort(have.begin(), have.end());
        const std::vector<int> want = ExpectedOptions(row);
        if (have != want)
            throw RecipeError(task->where + ": the task " + id + " needs the options " + Listed(want) + ", not " + Listed(have));
    }
}

}  // namespace contentgen
