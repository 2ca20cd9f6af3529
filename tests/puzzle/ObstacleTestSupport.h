// Boards of single entries for the obstacle tests, and a target read from a clear entry.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BoardTestSupport.h"
#include "puzzle/engine/CollectData.h"

namespace obstacletest {

/// A board of the given entries at (column, row); every other cell off the board.
inline std::string Entries(const std::vector<std::tuple<int, int, std::string>>& entries) {
    std::vector<std::string> cells(108, "O");
    for (const auto& [col, row, entry] : entries) cells[static_cast<std::size_t>(col * 9 + (8 - row))] = entry;
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

/// The clear targets of the entries, "head:count" each; the first is answered.
inline std::shared_ptr<CollectData> Targets(const std::vector<std::string>& entries) {
    std::vector<std::shared_ptr<CollectData>> targets;
    for (const std::string& entry : entries) {
        targets.push_back(std::make_shared<CollectData>());
        targets.back()->ParseData(entry);
    }
    GameState::Instance()->collectTargets = targets;
    return targets.front();
}

class ObstacleFixture : public boardtest::BoardFixture {
protected:
    /// One fixed step of the puzzle and one frame of the engine, which plays the tweens.
    void Step() {
        Tick();
        AdvanceFrames(1);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) Step();
    }
    /// Ticks until the board objects and the skills rest, at most ten seconds; false if they never do.
    bool Settle() {
        for (int i = 0; i < 500; ++i) {
            Step();
            if (GameBoardManager::Instance().IsStable() && GameSkillManager::Instance().IsStable()) return true;
        }
        return false;
    }
    BlockBase* Block(int col, int row) const { return Cell(col, row)->block; }
    E_Blocktype Kind(int col, int row) const { return Block(col, row) ? Block(col, row)->type : E_Blocktype::NONE; }
};

}  // namespace obstacletest
