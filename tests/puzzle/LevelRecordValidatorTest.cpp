// Level records are outside input: each bad shape is refused with its reason, and every
// authored level passes and, together, they use every kind the format names.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/LevelDataContainer.h"
#include "puzzle/engine/LevelRecordValidator.h"
#include "puzzle/engine/LevelTablePacker.h"
#include "puzzle/engine/LevelText.h"

namespace {

// Joins copies of one cell entry with dashes. The default of 108 is one entry for each cell of the
// 12 by 9 board; callers that put an entry of their own in front ask for 107, so the total stays
// right and only that entry is at fault.
std::string BoardText(const std::string& cell = "TA:BA", int cells = 108) {
    std::string board;
    for (int i = 0; i < cells; ++i) board += (i ? "-" : "") + cell;
    return board;
}

// The baseline of the cases below. It has to pass unedited, because a case changes one field and
// expects the refusal to come from that change alone.
Brimlet::PacketGameInfo GoodRecord() {
    Brimlet::PacketGameInfo record;
    record.gid = 1;
    record.move_cnt = 20;
    record.clear_condition = "BA.C2:20-LC:15-MA:3";
    record.drop_data = "10,10,10,10,10,0";
    record.board_data = BoardText();
    return record;
}

TEST(LevelRecordValidatorTest, RefusesEachBadShapeWithItsReason) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; each edit works
        // from its argument and the helpers above.
        void (*edit)(Brimlet::PacketGameInfo&);
        const char* reason;  // a part of the expected reason
    };
    // Read with the next test, the cases mark the limits: five and seven drop entries are refused,
    // while six and eight pass. Entries are counted from one, so the x in "10,x,10,10,10,10" is
    // entry 2. A belt at column 0 that steps left is off the board at once.
    const Case cases[] = {
        {"unreadable field", [](auto& r) { r.readError = "\"gid\" is not an integer"; }, "\"gid\""},
        {"no moves", [](auto& r) { r.move_cnt = 0; }, "move_cnt"},
        {"five weights", [](auto& r) { r.drop_data = "10,10,10,10,10"; }, "5 entries"},
        {"seven entries", [](auto& r) { r.drop_data = "5,5,5,5,5,5,3"; }, "7 entries"},
        {"weight not a number", [](auto& r) { r.drop_data = "10,x,10,10,10,10"; }, "entry 2"},
        {"no colour drops", [](auto& r) { r.drop_data = "0,0,0,0,0,0"; }, "no colour"},
        {"negative weight", [](auto& r) { r.drop_data = "10,-1,10,10,10,10"; }, "out of range"},
        {"107 cells", [](auto& r) { r.board_data = BoardText("TA:BA", 107); }, "107 cell entries"},
        {"used cell without tile", [](auto& r) { r.board_data = "BA-" + BoardText("TA:BA", 107); }, "without a tile"},
        {"short token", [](auto& r) { r.board_data = "TA:B-" + BoardText("TA:BA", 107); }, "two-letter"},
        {"empty token", [](auto& r) { r.board_data = "TA::BA-" + BoardText("TA:BA", 107); }, "empty token"},
        {"unknown block letter", [](auto& r) { r.board_data = "TA:BZ-" + BoardText("TA:BA", 107); }, "unknown kind"},
        {"parameter without value", [](auto& r) { r.board_data = "TA:BA.C-" + BoardText("TA:BA", 107); }, "without a value"},
        {"no used cell", [](auto& r) { r.board_data = BoardText("O"); }, "no used cell"},
        {"box of level 0", [](auto& r) { r.board_data = "TA:BG.L0-" + BoardText("TA:BA", 107); }, "level below 1"},
        {"ice layer of level 0", [](auto& r) { r.board_data = "TA:BA:LC.L0-" + BoardText("TA:BA", 107); }, "level below 1"},
        {"preset column 12", [](auto& r) { r.board_data = BoardText() + "^12:BE"; }, "column 0 to 11"},
        {"preset column text", [](auto& r) { r.board_data = BoardText() + "^x:BE"; }, "column 0 to 11"},
        {"clear without count", [](auto& r) { r.clear_condition = "BA.C2"; }, "head:count"},
        {"clear count zero", [](auto& r) { r.clear_condition = "BA:0"; }, "bad count"},
        {"clear unknown category", [](auto& r) { r.clear_condition = "QA:3"; }, "category"},
        {"tile target", [](auto& r) { r.clear_condition = "TA:5"; }, "tiles"},
        {"grass target", [](auto& r) { r.clear_condition = "BA:5-YA:5"; }, "grass"},
        {"target colour 7", [](auto& r) { r.clear_condition = "BA.C7:5"; }, "colour"},
        {"belt leaves board", [](auto& r) { r.system_data = "B=0.0:L"; }, "leaves the board"},
        {"belt bad step", [](auto& r) { r.system_data = "B=0.0:RX"; }, "step"},
        {"generator percent", [](auto& r) { r.system_data = "G=4.0:BG.L1,6,130"; }, "percentage"},
        {"generator token", [](auto& r) { r.system_data = "G=4.0:TA,6,30"; }, "category"},
        {"system not key=value", [](auto& r) { r.system_data = "B"; }, "key=value"},
        {"gold bar leaves board", [](auto& r) { r.mission_data = "C=11.8:2:1"; }, "leaves the board"},
        {"gold bar size", [](auto& r) { r.mission_data = "C=1.1:0:1"; }, "bad size"},
    };
    // If the untouched record were refused, its own reason could hide or imitate the one a case
    // looks for.
    EXPECT_EQ(LevelRecordValidator::ValidateRecord(GoodRecord()), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brimlet::PacketGameInfo record = GoodRecord();
        c.edit(record);
        const std::string reason = LevelRecordValidator::ValidateRecord(record);
        // Only a part is compared, so the rest of the wording may change. An accepted record fails
        // here as well: its reason is "", which contains none of the expected parts.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST(LevelRecordValidatorTest, AcceptsWhatTheFormatAllows) {
    Brimlet::PacketGameInfo record = GoodRecord();
    record.clear_condition = "";  // cleared at the first test
    record.drop_data = "5,5,5,5,5,5,3,20";
    // One cell entry plus 107 makes the full 108. XQ, a category the format does not name, passes
    // here, unlike the unknown kind BZ. After '^' come presets for columns 3 and 0, separated by a
    // comma, and their entries may be unused cells (O).
    record.board_data = "TA:BA:XQ-" + BoardText("TA:BA", 107) + "^3:BE-BA.C1-O-BA.C1,0:BA";
    // One generator may list several products, each with its own numbers, here a box and an ice
    // layer.
    record.system_data = "B=1.3:RRRR^G=4.0:BG.L1,6,30:LC.L1,6,20^R=1";
    record.mission_data = "C=1.5,3.5:2:2^Z=1";
    EXPECT_EQ(LevelRecordValidator::ValidateRecord(record), "");
    record.board_data = BoardText() + "^1:BE^2:BE";  // three parts: no preset part at all
    EXPECT_EQ(LevelRecordValidator::ValidateRecord(record), "");
}

// A file that cannot be opened gives an empty string rather than an error here, so a wrong path
// shows up only in the table checks of the caller.
std::string ReadSource(const char* name) {
    std::ifstream in(std::string(BRIM_LEVEL_SOURCES) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelRecordValidatorTest, AuthoredLevelsPassAndUseEveryKind) {
    const std::string normal = ReadSource(LevelTablePacker::kNormalSource);
    const std::string special = ReadSource(LevelTablePacker::kSpecialSource);
    // CheckTable returns its complaints, so an empty list means the table passed. Comparing whole
    // lists prints each complaint when the test fails.
    EXPECT_EQ(LevelTablePacker::CheckTable(normal, Enum_LevelType::Normal), std::vector<std::string>{});
    EXPECT_EQ(LevelTablePacker::CheckTable(special, Enum_LevelType::Special), std::vector<std::string>{});

    LevelDataContainer normals;
    SpecialLevelDataContainer specials;
    // These are assertions because the scan and the difficulty check below would prove nothing on
    // tables that did not load.
    ASSERT_TRUE(normals.ReadTableJson(normal, "normal"));
    ASSERT_TRUE(specials.ReadTableJson(special, "special"));
    EXPECT_GE(normals.Levels.size(), 70u);
    EXPECT_EQ(specials.Levels.size(), 5u);

    // Filled from both tables together, so a kind used once in either one is enough.
    std::set<std::string> heads, targets, systems;
    bool preset = false, emptyCondition = false;
    auto scan = [&](const Brimlet::PacketGameInfo& r) {
        const auto parts = LevelText::Split(r.board_data, '^');
        preset = preset || parts.size() == 2;
        for (auto entry : LevelText::Split(parts[0], '-')) {
            for (auto token : LevelText::Split(entry, ':')) {
                auto fields = LevelText::Split(token, '.');
                heads.insert(std::string(fields[0]));
                // Keeps a token's head alone and with each of its parameters: "BG.L2" adds "BG"
                // and "BG.L2". That lets the list below ask for a particular parameter, such as
                // "TA.D3".
                for (std::size_t i = 1; i < fields.size(); ++i) heads.insert(std::string(fields[0]) + "." + std::string(fields[i]));
            }
        }
        emptyCondition = emptyCondition || r.clear_condition.empty();
        if (!r.clear_condition.empty()) {
            const auto weights = LevelText::Split(r.drop_data, ',');
            for (auto entry : LevelText::Split(r.clear_condition, '-')) {
                // The first two letters drop the colour and the count, so "BA.C2:20" is recorded
                // as "BA".
                targets.insert(std::string(entry.substr(0, 2)));
                // Bring-downs come only from the board and from generators: without a
                // generator, the board must hold as many as the goal asks.
                if (entry.substr(0, 3) == "BF:") {
                    std::size_t placed = 0;
                    for (std::size_t at = r.board_data.find(":BF"); at != std::string::npos; at = r.board_data.find(":BF", at + 1)) ++placed;
                    // The comma tells a generator's product from other text, since a product is
                    // written as token, number, percentage.
                    const bool generated = r.system_data.find(":BF,") != std::string::npos;
                    // The text after "BF:" is the count: "BF:3" without a generator needs three
                    // placed pieces.
                    EXPECT_TRUE(generated || LevelText::ParseInt(entry.substr(3)).value_or(0) <= static_cast<int>(placed))
                        << "level " << r.gid << ": the board holds " << placed << " bring-downs and no generator makes more for " << entry;
                }
                // A colour goal needs pieces of that colour: dropped, or placed on the board.
                if (entry.size() < 5 || entry.substr(0, 4) != "BA.C") continue;
                const std::size_t colour = static_cast<std::size_t>(entry[4] - '0');
                // Colours start at 1 and weights at index 0, so colour 2 reads weights[1]. Testing
                // for at least 1 first keeps the unsigned subtraction from wrapping round.
                const bool drops = colour >= 1 && colour <= weights.size() && weights[colour - 1] != "0";
                // With weights "10,10,10,10,10,0", colour 6 never drops, so "BA.C6" must occur in
                // the board text, presets included.
                EXPECT_TRUE(drops || r.board_data.find(std::string(entry.substr(0, 5))) != std::string::npos)
                    << "level " << r.gid << ": no piece of the goal " << entry << " can appear";
            }
        }
        for (auto item : LevelText::Split(r.system_data, '^')) systems.insert(std::string(item.substr(0, 1)));
        if (!r.mission_data.empty()) systems.insert("C");
    };
    for (const auto& r : normals.Levels) scan(r);
    for (const auto& r : specials.Levels) scan(r);

    for (const char* kind : {"TA", "TB", "YA", "YB", "BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BK",
                             "BL", "BM", "BN", "LA", "LB", "LC", "TA.S1", "TA.C1", "TA.D0", "TA.D3", "BA.C1", "BG.L1", "BI.L2"}) {
        EXPECT_TRUE(heads.count(kind)) << kind;
    }
    // TA and YA are absent because the validator refuses tiles and grass as targets. MA is asked
    // for only here, not among the board tokens.
    for (const char* kind : {"BA", "BD", "BE", "BH", "BB", "BF", "BG", "BI", "BJ", "BK", "BL", "BM", "BN", "LA", "LB",
                             "LC", "MA", "YB", "BC"}) {
        EXPECT_TRUE(targets.count(kind)) << kind;
    }
    EXPECT_TRUE(systems.count("B") && systems.count("G") && systems.count("C"));
    EXPECT_TRUE(preset);
    EXPECT_TRUE(emptyCondition);

    // Difficulty never falls from one normal level to the next.
    for (std::size_t i = 1; i < normals.Levels.size(); ++i) {
        // Equal difficulty is allowed. The message counts levels from one, hence i + 1.
        EXPECT_GE(normals.Levels[i].difficulty, normals.Levels[i - 1].difficulty) << "level " << i + 1;
    }
}

TEST(LevelRecordValidatorTest, PackerRefusesATableWithABadRecordOrAGap) {
    LevelDataContainer table;
    // Both copies carry gid 1, so the second needs its own number; 3 leaves a gap after 1, and the
    // complaint names the position, level 2, not the gid.
    table.Levels = {GoodRecord(), GoodRecord()};
    table.Levels[1].gid = 3;
    EXPECT_EQ(LevelTablePacker::CheckTable(table.ToTableJson(), Enum_LevelType::Normal),
              std::vector<std::string>{"level 2: gid 3 is out of order"});
    // Closes the gap first, so that the grass target set next is the only fault left and exactly
    // one error is expected.
    table.Levels[1].gid = 2;
    table.Levels[1].clear_condition = "YA:4";
    std::vector<std::string> errors;
    EXPECT_FALSE(LevelTablePacker::Pack(table.ToTableJson(), Enum_LevelType::Normal, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level 2"), std::string::npos);
    // Emptied so that the exact comparison below sees only what the next call reports.
    errors.clear();
    EXPECT_FALSE(LevelTablePacker::Pack("{}", Enum_LevelType::Normal, errors));
    EXPECT_EQ(errors, std::vector<std::string>{"not a level table"});
}

}  // namespace
