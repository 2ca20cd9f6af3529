// A level under the puzzle engine in a headless game loop, for the puzzle's benchmarks: a full
// 12 × 9 board under generators, with bare visuals in the scene pools.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ResourceManager.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/backend/headless/HeadlessBackend.h"

namespace benchlevel {

// 20 ms, the same length as the 0.02 s that Resting passes to IsBoardStable.
constexpr int64_t kStepNs = 20'000'000;

// Cells go column by column, each from row 8 down to row 0, joined by dashes: 12 × 9 = 108 entries
// that start "TA.S1:BA-TA:BA". Only the row 8 entry of a column carries the S1 mark.
inline std::string FullBoardUnderGenerators() {
    std::string out;
    for (int col = 0; col < 12; ++col)
        for (int row = 8; row >= 0; --row) out += std::string(out.empty() ? "" : "-") + (row == 8 ? "TA.S1:BA" : "TA:BA");
    return out;
}

/// The level started and played to the player's first turn on a resting board.
struct Level {
    rt::Engine engine;
    GameEngine* game = nullptr;

    /// `colours` of the drop table, 1 up to it, in equal weights.
    explicit Level(int colours) : engine(Config(), std::make_unique<rt::HeadlessBackend>()) {
        std::vector<Brimlet::Template> templates;
        for (const char* name : {"NORMAL_SPINE", "BOMB_SPINE", "WILD_SPINE", "TILE", "SPECIALBLOCKMERGE", "REDPOP",
                                 "YELLOWPOP", "GREENPOP", "BLUEPOP", "PURPLEPOP", "PINKPOP", "OUTLINE"}) {
            // The factory copies only the pointer `name`. It stays valid after the loop because it
            // points at a string literal.
            templates.emplace_back(name, [name](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::SkeletonAnimation>();
                return go;
            });
        }
        rt::GameObject::Create("Resources")->AddComponent<Brimlet::ResourceManager>(templates);
        IngameObjectPoolManager::Instance()->Init();
        GameState* state = GameState::Instance();
        state->leveldata.drop_colors.clear();
        int total = 0;
        for (int c = 0; c < 6; ++c) {
            // With `colours` = 3 the weights are 10,10,10,0,0,0, the running sums
            // 10,20,30,30,30,30 and the total 30, while drop_colors holds just 1, 2 and 3.
            const int weight = c < colours ? 10 : 0;
            if (weight) state->leveldata.drop_colors.push_back(c + 1);
            state->leveldata.drop_data[static_cast<std::size_t>(c)] = weight;
            total += weight;
            state->leveldata.drop_cumulative[static_cast<std::size_t>(c)] = total;
        }
        state->leveldata.droptotal = total;
        state->leveldata.move = 9999;
        state->leveldata.board_rawdata = FullBoardUnderGenerators();
        state->leveldata.clear_rawcondition = "BA.C1:99999";
        state->collectTargets = state->leveldata.GetCollectData();
        game = rt::GameObject::Create("GameEngine")->AddComponent<GameEngine>();
        game->Init();
        game->StartLevel();
        // Gives up after 2000 frames, 40 s of game time, without an error, so a caller that
        // depends on a resting board has to ask Resting itself.
        for (int i = 0; i < 2000 && !Resting(); ++i) engine.RunFrame(kStepNs);
    }
    // The body of a destructor runs before the members are destroyed, so the engine is still alive
    // while the game clears its board.
    ~Level() { game->Clear(); }

    bool Resting() const { return game->state() == GameEngine::E_EngineState::USERTURN && game->IsBoardStable(0.02f); }

    // Static because the constructor calls it to build `engine`, before any member exists. The
    // fixed seed gives each run the same starting point.
    static rt::EngineConfig Config() {
        rt::EngineConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench-engine";
        config.seed = 14;
        return config;
    }
};

}  // namespace benchlevel
