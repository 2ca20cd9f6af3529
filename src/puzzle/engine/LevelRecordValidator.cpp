/*
 * Decides whether a level record can be played, answering with an empty string when it can and
 * otherwise with the first reason found. ValidateRecord checks the numbers, then passes each text
 * field to its own validator, which splits it and hands the pieces to shared helpers for tokens,
 * parameters and cells. The order of checks matters: later steps index into tokens and lists whose
 * length an earlier step has proved. No state is kept, and the string views point into the
 * caller's text, which must outlive the call.
 */
#include "puzzle/engine/LevelRecordValidator.h"

#include <cstdint>
#include <vector>

#include "foundation/Format.h"
#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/LevelText.h"

using Brimlet::Format;
using LevelText::ParseInt;
using LevelText::Split;

namespace {

constexpr int kColumns = GameEngineConfig::MAX_BOARD_COLUMN;
constexpr int kRows = GameEngineConfig::MAX_BOARD_ROW;

// Asks the converters of BoardCellData instead of keeping a list of its own, so a kind added there
// is accepted here as well.
bool KnownKind(char category, char kind) {
    switch (category) {
        case 'T': return BoardCellData::ConvertServerTokenToClientEnumForTile(kind) != E_Tiletype::NONE;
        case 'Y': return BoardCellData::ConvertServerTokenToClientEnumForTileLayered(kind) != E_TileLayeredType::NONE;
        case 'B': return BoardCellData::ConvertServerTokenToClientEnumForBlock(kind) != E_Blocktype::NONE;
        case 'L': return BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(kind) != E_BlockLayeredType::NONE;
        case 'M': return BoardCellData::ConvertServerTokenToClientEnumForETC(kind) != E_MissionType::NONE;
        default: return false;
    }
}

// A token's shape: a two-letter head and parameter fields of a letter and a value each. Tokens
// of categories outside `categories` are refused; an empty set lets the board ignore them.
std::string CheckToken(std::string_view token, std::string_view categories) {
    if (token.empty()) return "an empty token";
    // Without a dot the whole token is the head: "BA" and "BA.C3" both give "BA".
    const std::string_view head = token.substr(0, token.find('.'));
    if (head.size() != 2) return Format("token \"{0}\" has no two-letter kind", token);
    const bool known = std::string_view("TYBLM").find(head[0]) != std::string_view::npos;
    if (!categories.empty() && categories.find(head[0]) == std::string_view::npos) {
        return Format("token \"{0}\" has a category not allowed here", token);
    }
    if (known && !KnownKind(head[0], head[1])) return Format("token \"{0}\" has an unknown kind", token);
    // Once the head is known to be two letters, a longer token has its dot at position 2, so the
    // fields start at 3. "BA.C3" yields the field "C3", while "BA.C" yields "C", which is too
    // short to carry a value.
    const bool fieldsHaveValues = head.size() == token.size() ||
                                  LevelText::ForEachPart(token.substr(3), '.', [](std::string_view field) { return field.size() >= 2; });
    if (!fieldsHaveValues) return Format("token \"{0}\" has a parameter without a value", token);
    return {};
}

// The parameters a block or block layer kind reads: a level below 1 on a kind that loses levels
// (every block layer does) leaves a piece nothing can remove; a colour above 6 on a coloured
// kind has no colour. The gamcho's C is its group, not a colour.
std::string CheckBlockParameters(std::string_view token) {
    if (token.size() < 2 || (token[0] != 'B' && token[0] != 'L')) return {};
    std::vector<std::string_view> fields = Split(token, '.');
    // The first part is the two-letter head, not a parameter.
    fields.erase(fields.begin());
    const GameBoardObjectParameter param(fields);
    const char kind = token[1];
    if (token[0] == 'L') {
        // A level of -1 is exempt from the check, while 0 is refused.
        return param.L != -1 && param.L < 1 ? Format("token \"{0}\" has a level below 1", token) : std::string();
    }
    if (param.L != -1 && param.L < 1 && std::string_view("GIJKMN").find(kind) != std::string_view::npos)
        return Format("token \"{0}\" has a level below 1", token);
    // Only the upper end is checked here: "BA.C6" passes and "BA.C7" does not. Kinds outside the
    // list may carry any C.
    if (param.C > 6 && std::string_view("AFL").find(kind) != std::string_view::npos)
        return Format("token \"{0}\" has a colour above 6", token);
    return {};
}

// A big plate covers its cell, the one below and the two on their right. Two plates sharing a
// cell would each claim it, and the one removed first would leave the other's cells pointing
// at a freed piece.
std::string CheckBigPlates(const std::vector<std::string_view>& entries) {
    // Holds, for each cell, the index of the plate that claimed it, or -1. It has as many places
    // as there are entries, so the caller must have checked that the entries fill the whole board;
    // otherwise the covered index could run past the end.
    std::vector<int> owner(entries.size(), -1);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        bool plate = false;
        LevelText::ForEachPart(entries[k], ':', [&](std::string_view token) {
            plate = plate || token.substr(0, 2) == "BM";
            return !plate;
        });
        if (!plate) continue;
        // Entries run column by column, each from the top row down, while rows count from the
        // bottom. Index 0 is the top cell of column 0, at row kRows - 1, and index kRows is the
        // top cell of column 1.
        const int col = static_cast<int>(k) / kRows, row = kRows - 1 - static_cast<int>(k) % kRows;
        for (auto [c, r] : {std::pair{col, row}, {col, row - 1}, {col + 1, row}, {col + 1, row - 1}}) {
            // The part of a plate that hangs over the right or bottom edge claims nothing and is
            // no reason to refuse it.
            if (c >= kColumns || r < 0) continue;
            // The inverse of the index split above, turning a column and a row back into an entry
            // index.
            const std::size_t covered = static_cast<std::size_t>(c * kRows + (kRows - 1 - r));
            if (owner[covered] != -1)
                return Format("cell {0} (column {1}, row {2}): the big plates of cells {3} and {4} overlap", covered, c, r,
                              owner[covered], k);
            owner[covered] = static_cast<int>(k);
        }
    }
    return {};
}

// A column and a row counted from the top, joined by ".".
bool ReadCell(std::string_view text, int& col, int& row) {
    const std::vector<std::string_view> parts = Split(text, '.');
    if (parts.size() != 2) return false;
    auto c = ParseInt(parts[0]);
    auto r = ParseInt(parts[1]);
    // The outputs are written only after both numbers have passed, so a failed read leaves them as
    // they were.
    if (!c || !r || *c < 0 || *c >= kColumns || *r < 0 || *r >= kRows) return false;
    col = *c;
    row = *r;
    return true;
}

std::string CheckBelt(std::string_view belt) {
    const std::vector<std::string_view> parts = Split(belt, ':');
    int col = 0, row = 0;
    if (parts.size() != 2 || !ReadCell(parts[0], col, row)) return Format("belt \"{0}\" has no start cell", belt);
    if (parts[1].empty()) return Format("belt \"{0}\" has no path", belt);
    // The start row counts from the top, but the steps move in rows counted from the bottom, where
    // U adds one. A belt starting in top row 0 stands at kRows - 1, so a first step U leaves the
    // board.
    int boardRow = kRows - 1 - row;
    for (char step : parts[1]) {
        switch (step) {
            case 'L': --col; break;
            case 'R': ++col; break;
            case 'U': ++boardRow; break;
            case 'D': --boardRow; break;
            default: return Format("belt \"{0}\" has the step '{1}'", belt, std::string(1, step));
        }
        // Tested after every step and not just at the end, so a path that goes out and comes back
        // is refused.
        if (col < 0 || col >= kColumns || boardRow < 0 || boardRow >= kRows) {
            return Format("belt \"{0}\" leaves the board", belt);
        }
    }
    return {};
}

std::string CheckGenerator(std::string_view generator) {
    const std::vector<std::string_view> parts = Split(generator, ':');
    int col = 0, row = 0;
    // The cell alone is not enough: at least one entry must follow it.
    if (parts.size() < 2 || !ReadCell(parts[0], col, row)) return Format("generator \"{0}\" has no cell", generator);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string_view> fields = Split(parts[i], ',');
        if (fields.size() != 3) return Format("generator entry \"{0}\" is not token,count,percent", parts[i]);
        // Generators may name only blocks and block layers; a tile or mission token is refused.
        if (std::string reason = CheckToken(fields[0], "BL"); !reason.empty()) return "generator " + reason;
        auto count = ParseInt(fields[1]);
        auto percent = ParseInt(fields[2]);
        // A count of 0 is accepted; only negative or oversized ones are refused.
        if (!count || *count < 0 || *count > LevelRecordValidator::kMaxTargetCount) {
            return Format("generator entry \"{0}\" has a bad count", parts[i]);
        }
        if (!percent || *percent < 0 || *percent > 100) return Format("generator entry \"{0}\" has a bad percentage", parts[i]);
    }
    return {};
}

std::string CheckGoldBars(std::string_view group) {
    const std::vector<std::string_view> parts = Split(group, ':');
    if (parts.size() != 3) return Format("gold-bar group \"{0}\" is not pivots:sizeX:sizeY", group);
    auto sizeX = ParseInt(parts[1]);
    auto sizeY = ParseInt(parts[2]);
    if (!sizeX || !sizeY || *sizeX < 1 || *sizeY < 1) return Format("gold-bar group \"{0}\" has a bad size", group);
    // The pivots of a group share one size: "2.3,5.1:1:2" describes two bars, each one column wide
    // and two rows high.
    for (std::string_view pivot : Split(parts[0], ',')) {
        int col = 0, row = 0;
        if (!ReadCell(pivot, col, row)) return Format("gold-bar pivot \"{0}\" is not a cell", pivot);
        // Compared without adding, so that a huge size cannot overflow.
        if (*sizeX > kColumns - col || *sizeY > kRows - row) return Format("gold bar at \"{0}\" leaves the board", pivot);
    }
    return {};
}

// Items "key=value" joined by "^"; `check` is run on each "-"-separated part of the key's value.
template <class Check>
std::string CheckKeyedItems(std::string_view text, char key, Check check) {
    // Empty text is accepted, which makes the belts, generators and gold bars optional.
    if (text.empty()) return {};
    for (std::string_view item : Split(text, '^')) {
        const std::vector<std::string_view> kv = Split(item, '=');
        if (kv.size() != 2 || kv[0].empty()) return Format("item \"{0}\" is not key=value", item);
        // Items under other keys are passed over once their key=value shape is known to be right.
        if (kv[0].size() != 1 || kv[0][0] != key) continue;
        // One item can hold several descriptions: "B=1.2:RR-4.0:D" gives the check two belts,
        // "1.2:RR" and "4.0:D".
        for (std::string_view part : Split(kv[1], '-')) {
            if (std::string reason = check(part); !reason.empty()) return reason;
        }
    }
    return {};
}

}  // namespace

std::string LevelRecordValidator::ValidateDropData(std::string_view dropData) {
    const std::vector<std::string_view> entries = Split(dropData, ',');
    if (entries.size() != 6 && entries.size() != 8) {
        return Format("drop_data has {0} entries; six weights, or eight with the bring-down values", entries.size());
    }
    int total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto value = ParseInt(entries[i]);
        if (!value) return Format("drop_data entry {0} is not a number", i + 1);
        // The first six entries are colour weights, the seventh has its own limit and the eighth
        // runs from 0 to 100.
        const int limit = i < 6 ? GameLevelData::kMaxDropWeight : i == 6 ? kMaxBringdown : 100;
        if (*value < 0 || *value > limit) return Format("drop_data entry {0} is out of range", i + 1);
        // Only the weights are summed, so "0,0,0,0,0,0,0,100" is still refused: its last value
        // does not stand in for a colour.
        if (i < 6) total += *value;
    }
    if (total == 0) return "drop_data gives no colour a weight";
    return {};
}

std::string LevelRecordValidator::ValidateBoardString(std::string_view board) {
    const std::vector<std::string_view> parts = Split(board, '^');
    const std::vector<std::string_view> entries = Split(parts[0], '-');
    const std::size_t cells = static_cast<std::size_t>(kColumns) * kRows;
    // Must come first: the column and row in the messages, and the cell indexing in
    // CheckBigPlates, hold only for a full board.
    if (entries.size() != cells) return Format("the board has {0} cell entries, not {1}", entries.size(), cells);
    bool anyUsed = false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // A lone "O" marks an unused cell, which needs no tile.
        if (entries[k] == "O") continue;
        anyUsed = true;
        auto where = [k](const std::string& reason) {
            return Format("cell {0} (column {1}, row {2}): {3}", k, k / kRows, kRows - 1 - static_cast<int>(k % kRows), reason);
        };
        bool hasTile = false;
        std::string reason;
        LevelText::ForEachPart(entries[k], ':', [&](std::string_view token) {
            reason = CheckToken(token, {});
            if (reason.empty()) reason = CheckBlockParameters(token);
            // The token's first letter is read only when no reason was found, since CheckToken is
            // what rules out an empty token.
            hasTile = hasTile || (reason.empty() && token[0] == 'T');
            return reason.empty();
        });
        if (!reason.empty()) return where(reason);
        // The tile may stand anywhere among the cell's tokens, so this can be judged only after
        // all of them have been read.
        if (!hasTile) return where("a used cell without a tile");
    }
    if (!anyUsed) return "the board has no used cell";
    // Runs over the whole board at once, because an overlap involves the entries of different
    // cells.
    if (std::string reason = CheckBigPlates(entries); !reason.empty()) return reason;
    if (parts.size() != 2 || parts[1].empty()) return {};
    for (std::string_view item : Split(parts[1], ',')) {
        const std::vector<std::string_view> fields = Split(item, ':');
        // An item with fewer than two fields gets no column and is refused on the next line, so
        // fields[1] exists further down.
        auto column = fields.size() >= 2 ? ParseInt(fields[0]) : std::nullopt;
        if (!column || *column < 0 || *column >= kColumns) return Format("preset item \"{0}\" has no column 0 to 11", item);
        // "3:BA.C1-O" is column 3 with two entries: "BA.C1" is checked as a block and "O" is
        // skipped.
        for (std::string_view entry : Split(fields[1], '-')) {
            if (entry == "O") continue;
            std::string reason = CheckToken(entry, "B");
            if (reason.empty()) reason = CheckBlockParameters(entry);
            if (!reason.empty()) return "preset " + reason;
        }
    }
    return {};
}

std::string LevelRecordValidator::ValidateClearCondition(std::string_view condition) {
    // A level without a clear condition passes this check.
    if (condition.empty()) return {};
    for (std::string_view entry : Split(condition, '-')) {
        const std::vector<std::string_view> parts = Split(entry, ':');
        if (parts.size() != 2) return Format("clear entry \"{0}\" is not head:count", entry);
        auto count = ParseInt(parts[1]);
        if (!count || *count < 1 || *count > kMaxTargetCount) return Format("clear entry \"{0}\" has a bad count", entry);
        // Naming the categories makes unknown letters fail, where the board lets them through. It
        // also proves that the head has two letters, which the next line reads.
        if (std::string reason = CheckToken(parts[0], "BLMTY"); !reason.empty()) return "clear " + reason;
        const char category = parts[0][0], kind = parts[0][1];
        // T is allowed in the token check above so that the entry gets this more telling reason.
        if (category == 'T') return Format("clear entry \"{0}\" asks for tiles, which nothing counts", entry);
        if (category == 'Y' && kind == 'A') return Format("clear entry \"{0}\" asks for grass, which nothing counts", entry);
        const std::vector<std::string_view> fields = Split(parts[0], '.');
        const int color = GameBoardObjectParameter({fields.begin() + 1, fields.end()}).C;
        // Looks for the C field itself, because a missing colour is allowed but a bad one is not:
        // "BA" names no colour and passes, while "BA.C0" and "BA.C7" are refused. Each field has
        // at least two characters by now, so its first can be read.
        bool hasColor = false;
        for (std::size_t i = 1; i < fields.size(); ++i) hasColor = hasColor || fields[i][0] == 'C';
        if (hasColor && (color < 1 || color > 6)) return Format("clear entry \"{0}\" has a colour outside 1 to 6", entry);
    }
    return {};
}

std::string LevelRecordValidator::ValidateSystemString(std::string_view system) {
    // The text is walked once for each key. The first walk already checks the shape of every item,
    // so the second adds only the generators.
    if (std::string reason = CheckKeyedItems(system, 'B', CheckBelt); !reason.empty()) return reason;
    return CheckKeyedItems(system, 'G', CheckGenerator);
}

std::string LevelRecordValidator::ValidateMissionString(std::string_view mission) {
    return CheckKeyedItems(mission, 'C', CheckGoldBars);
}

std::string LevelRecordValidator::ValidateRecord(const Brimlet::PacketGameInfo& record) {
    // Comes before the field checks, so that a record that could not be read reports that cause
    // and not a field's value.
    if (!record.readError.empty()) return record.readError;
    if (record.gid < 1) return "gid is below 1";
    if (record.move_cnt < 1 || record.move_cnt > kMaxMoves) return Format("move_cnt {0} is outside 1 to {1}", record.move_cnt, kMaxMoves);
    if (record.difficulty < 0 || record.items < 0 || record.boosters < 0 || record.powerup < 0) {
        return "difficulty, items, boosters and powerup may not be negative";
    }
    // The first failing field ends the check, so a record with several faults reports one at a
    // time.
    if (std::string r = ValidateDropData(record.drop_data); !r.empty()) return r;
    if (std::string r = ValidateBoardString(record.board_data); !r.empty()) return r;
    if (std::string r = ValidateClearCondition(record.clear_condition); !r.empty()) return r;
    if (std::string r = ValidateSystemString(record.system_data); !r.empty()) return r;
    return ValidateMissionString(record.mission_data);
}
