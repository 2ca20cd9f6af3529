// The puzzle board fixture with one frame before each fixed step, so tweens and routines run
// between the steps as in the game, and more glyphs for the pieces the skills meet. Boards are drawn with one glyph per cell (top row first, at the bottom left):
//   '1'..'6' plain block, '#' empty tile, 'G' empty generator tile, 'V' vertical, 'H' horizontal,
//   'B' bomb, 'W' rainbow, 'R' boomerang, 'S' shield, 'I' shield under ice, 'D' wood block,
//   'X' box, 'C' empty carpeted tile, 'c' carpeted tile under a plain block of colour 1,
//   'O' or ' ' off the board.
#pragma once

#include <string>
#include <vector>

#include "puzzle/BoardTestSupport.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"

namespace skilltest {

inline std::string SkillEntry(char c) {
    switch (c) {
        case 'V': return "TA:BD";
        case 'H': return "TA:BC";
        case 'B': return "TA:BE";
        case 'W': return "TA:BH";
        case 'R': return "TA:BB";
        case 'S': return "TA:BJ";
        case 'I': return "TA:BJ:LC";
        case 'D': return "TA:BI";
        case 'C': return "TA:YB";
        case 'c': return "TA:YB:BA.C1";
        default: return boardtest::Entry(c);
    }
}

/// The board string of the rows, cells outside them off the board.
inline std::string SkillBoardString(const std::vector<std::string>& rows) {
    std::vector<std::string> cells(108, "O");
    const int height = static_cast<int>(rows.size());
    for (int i = 0; i < height; ++i)
        for (int col = 0; col < static_cast<int>(rows[i].size()); ++col)
            cells[static_cast<std::size_t>(col * 9 + (8 - (height - 1 - i)))] = SkillEntry(rows[i][static_cast<std::size_t>(col)]);
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

class SkillFixture : public boardtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        IngameSettings::SetSHAKE_TIME(0.6f);
    }

    Board& Draw(const std::vector<std::string>& rows) { return BuildString(SkillBoardString(rows)); }

    static GameSkillManager& skills() { return GameSkillManager::Instance(); }
    static GameEffectManager& effects() { return GameEffectManager::Instance(); }

    /// One frame (tweens and routines), then one fixed step of the puzzle.
    void Step() {
        AdvanceFrames(1);
        Tick();
    }

    /// Replaces the cell's block by a new one of the kind, made by the object factory.
    BlockBase* Place(int col, int row, E_Blocktype type) {
        BoardCell* cell = Cell(col, row);
        if (BlockBase* old = cell->block) {
            cell->DetachBlock();
            old->DetachFromBoardCell();
            old->SetReadyToDispose();
        }
        BlockBase* made = GameBoardManager::Instance().AllocBlock(type, nullptr);
        made->AssignBoardCell(cell);
        cell->AttachBlock(made);
        cell->ResetPosition();
        return made;
    }
};

}  // namespace skilltest
