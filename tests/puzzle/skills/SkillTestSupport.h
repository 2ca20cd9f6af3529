// The puzzle board fixture with one frame before each fixed step, so tweens and routines run
// between the steps as in the game, and more glyphs for the pieces the skills meet. Boards are
// drawn with one glyph per cell (top row first, at the bottom left):
//   '1'..'6' plain block, '#' empty tile, 'G' empty generator tile, 'g' generator tile under a
//   plain block, 'V' vertical, 'H' horizontal, 'B' bomb, 'W' rainbow, 'R' boomerang, 'S' shield,
//   'I' shield under ice, 'i' ('l') plain block of colour 1 under ice (slime), 'D' wood block,
//   'X' box, 'F' bring-down piece, 'C' empty carpeted tile, 'c' carpeted tile under a plain block
//   of colour 1, 'O' or ' ' off the board.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/BoardTestSupport.h"
#include "runtime/animation/Animator.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockLayeredBase.h"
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
        case 'g': return "TA.S1:BA";
        case 'F': return "TA:BF";
        case 'i': return "TA:BA.C1:LC";
        case 'l': return "TA:BA.C1:LB";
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

    /// Runs `steps` fixed steps and tells, per step, the cells that were hit (a block that starts
    /// popping, loses health or leaves, a block layer that does) in scan order, and "-n" when n
    /// skills finished: "2:(0,4)(0,2) 6:(0,5)-1". The fired piece's own cell is left out; what
    /// `start` hits before the first step is reported as step 0.
    std::string Trace(int steps, const BoardCell* fired = nullptr, const std::function<void()>& start = {}) {
        using Look = std::tuple<const BlockBase*, E_BlockState, int, const BlockLayeredBase*, int, E_BlockLayeredState>;
        auto look = [](const BoardCell& cell) {
            const BlockBase* b = cell.block;
            const BlockLayeredBase* l = b ? b->layered() : nullptr;
            return Look{b, b ? b->GetState() : E_BlockState::STABLE, b ? b->health : 0, l, l ? l->health : 0,
                        l ? l->GetState() : E_BlockLayeredState::STABLE};
        };
        std::map<const BoardCell*, Look> before;
        std::map<const BoardCell*, bool> hit;
        hit[fired] = true;
        for (const auto& cell : board->GetListBoardCells()) before[cell.get()] = look(*cell);
        std::string out;
        for (int step = start ? 0 : 1; step <= steps; ++step) {
            const std::size_t running = skills().skills().size();
            if (step == 0)
                start();
            else
                Step();
            std::string cells;
            for (const auto& cell : board->GetListBoardCells()) {
                const Look now = look(*cell);
                if (now != before[cell.get()] && cell->isUsing && !hit[cell.get()]) {
                    hit[cell.get()] = true;
                    cells += "(" + std::to_string(cell->Col()) + "," + std::to_string(cell->Row()) + ")";
                }
                before[cell.get()] = now;
            }
            const std::size_t left = skills().skills().size();
            if (left < running) cells += "-" + std::to_string(running - left);
            if (step == 0 && cells.empty()) cells = "none";
            if (!cells.empty()) out += (out.empty() ? "" : " ") + std::to_string(step) + ":" + cells;
        }
        return out;
    }

    /// Registers a visual whose animator has one-shot states of the given lengths in seconds.
    static void AddAnimatedTemplate(const std::string& name, const std::vector<std::pair<std::string, float>>& states) {
        auto controller = std::make_shared<rt::AnimatorController>();
        rt::AnimatorLayer base;
        base.name = "Base";
        for (const auto& [state, seconds] : states) base.states.push_back({state, {}, 1, seconds, false});
        controller->layers = {base};
        Brimlet::ResourceManager* resources = Brimlet::ResourceManager::Instance();
        resources->resourceList.emplace_back(name, [name, controller](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            go->AddComponent<rt::Animator>()->SetController(controller);
            return go;
        });
        resources->BrimAwake();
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
