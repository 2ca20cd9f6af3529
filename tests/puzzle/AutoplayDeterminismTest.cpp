// Every authored level whose kinds are built is played by the hint search with a fixed seed, and
// the run is compared with the one recorded in AutoplayHashes.txt. A change of the rules that
// moves a run updates its line on purpose: the failure prints the line to record. The same runs
// check, on every frame, that the engine's question of a move left gets the search's answer.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "AuthoredLevels.h"
#include "BoardTestSupport.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "runtime/Random.h"

namespace {

constexpr uint32_t kSeed = 1606;

struct Recorded {
    uint64_t hash = 0;
    std::vector<uint32_t> steps;
};

// Lines "level seed hash step-hashes # comment": the run's hash and, per move, the low 32 bits
// of the hash after it.
std::map<std::pair<int, uint32_t>, Recorded> ReadTable() {
    std::map<std::pair<int, uint32_t>, Recorded> out;
    std::ifstream in(std::filesystem::path(BRIM_PUZZLE_TEST_DIR) / "AutoplayHashes.txt");
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        int level = 0;
        uint32_t seed = 0;
        std::string hash, steps;
        if (!(fields >> level >> seed >> hash)) continue;
        Recorded r;
        r.hash = std::stoull(hash, nullptr, 16);
        fields >> steps;
        std::istringstream list(steps);
        for (std::string one; std::getline(list, one, ',');)
            if (!one.empty()) r.steps.push_back(static_cast<uint32_t>(std::stoul(one, nullptr, 16)));
        out[{level, seed}] = r;
    }
    return out;
}

std::string Line(int level, uint32_t seed, const LevelAutoplay& run) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, run.hash());
    std::string out = std::to_string(level) + " " + std::to_string(seed) + " " + buffer + " ";
    for (std::size_t i = 0; i < run.stepHashes().size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%08" PRIx32, i ? "," : "", static_cast<uint32_t>(run.stepHashes()[i]));
        out += buffer;
    }
    return out + " # " + run.Outcome() + ", " + std::to_string(run.movesUsed()) + " moves";
}

/// A special piece the player can move, or a swap of a movable block with a neighbour it may enter
/// that the board finds a match of more than two blocks for.
bool AnySwapFindsAMove(Board& board) {
    for (const auto& owned : board.GetListBoardCells()) {
        BoardCell* cell = owned.get();
        if (!cell->isUsing || !cell->IsTileOccupiable() || !cell->IsUserSwappable()) continue;
        if (dynamic_cast<SpecialBlockBase*>(cell->block)) return true;
        for (BoardCell* near : cell->listNearBoardCell) {
            if (!near->IsTileOccupiable() || (near->block && !near->IsUserSwappable())) continue;
            for (const HintInfo& info : BoardUtil::FindPossibleHintInfo(board, cell, near))
                if (info.hintBlocks.size() > 2) return true;
        }
    }
    return false;
}

}  // namespace

class AutoplayDeterminismTest : public boardtest::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    void StartAuthored(int gid) {
        const GameLevelData* level = &authored::Authored().at(gid);
        rt::Random::InitState(kSeed);
        GameState* state = GameState::Instance();
        state->leveldata = *level;
        state->SetCurrentLevel(gid);
        state->collectTargets = level->GetCollectData();
        engine->Init();
        engine->StartLevel();
    }
};

TEST_P(AutoplayDeterminismTest, RunMatchesTheRecordedOne) {
    const int gid = GetParam();
    StartAuthored(gid);
    LevelAutoplay run(*engine);
    while (run.Step()) AdvanceFrames(1);
    // A board that never settles is a fault whatever the table says.
    EXPECT_FALSE(run.watchdogFired()) << "level " << gid << ": " << run.held();

    const auto table = ReadTable();
    const auto found = table.find({gid, kSeed});
    ASSERT_NE(found, table.end()) << "no recorded run; record:\n" << Line(gid, kSeed, run);
    const Recorded& want = found->second;
    if (want.hash == run.hash()) return;
    std::size_t step = 0;
    while (step < want.steps.size() && step < run.stepHashes().size() &&
           want.steps[step] == static_cast<uint32_t>(run.stepHashes()[step]))
        ++step;
    ADD_FAILURE() << "level " << gid << ", seed " << kSeed << ": the run parts from the recorded one at step " << step
                  << "; if the rules changed on purpose, record:\n"
                  << Line(gid, kSeed, run);
}

// The engine's answer, from bit masks of the cells, against every swap tried on the board itself,
// on every board the runs pass through: settling, popping and at rest.
TEST_P(AutoplayDeterminismTest, AMoveLeftIsToldAsTheSwapsTriedOneByOneFindIt) {
    const int gid = GetParam();
    StartAuthored(gid);
    LevelAutoplay run(*engine);
    int frame = 0;
    while (run.Step()) {
        AdvanceFrames(1);
        ++frame;
        Board& board = *engine->board();
        ASSERT_EQ(HintModule().AnyMoveLeft(board), AnySwapFindsAMove(board)) << "level " << gid << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(AuthoredLevels, AutoplayDeterminismTest, ::testing::ValuesIn(authored::PlayableLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

class AutoplayTest : public boardtest::EngineFixture {};

TEST_F(AutoplayTest, PlaysTheHintsToTheEndAndTheWatchdogNamesWhatHeldTheBoard) {
    // One move clears the target of three 1s.
    Start({"3456", "4565", "1121"}, 5, "BA.C1:3");
    LevelAutoplay run(*engine);
    while (run.Step()) AdvanceFrames(1);
    EXPECT_EQ(run.Outcome(), "cleared");
    EXPECT_EQ(run.movesUsed(), 1);
    EXPECT_EQ(run.stepHashes().size(), 1u);

    // A board without moves ends in the no-possible-move failure, using none.
    Start(boardtest::BoardString({"123", "456"}), 5, "BA.C1:99", false);
    LevelAutoplay stuckless(*engine);
    while (stuckless.Step()) AdvanceFrames(1);
    EXPECT_EQ(stuckless.Outcome(), "failed (no possible move)");
    EXPECT_EQ(stuckless.movesUsed(), 0);

    // No move is ever played while a skill holds the board.
    Start({"3456", "4565", "1121"}, 5);
    engine->HandleSwap(At(3, 0), At(2, 0));
    LevelAutoplay held(*engine, 3);
    while (held.Step()) AdvanceFrames(1);
    EXPECT_TRUE(held.watchdogFired());
    EXPECT_NE(held.held().find("state "), std::string::npos);
    EXPECT_NE(held.held().find("unstable pieces"), std::string::npos);
    EXPECT_EQ(held.Outcome().rfind("stuck (", 0), 0u);
}
