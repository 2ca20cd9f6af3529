#include "BoardLevelView.h"

#include "foundation/ResourceManager.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/BoardVisualTemplates.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "network/LocalPacketManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"

namespace brimlet {

namespace {

/// The engine plays the level with the mouse; it lives as long as its scene.
GameEngine* BuildLevel(const GameLevelData& level) {
    rt::GameObject* cameraObject = rt::GameObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    // Twelve columns of 100 units at the board's 0.7 scale fill the width of a portrait screen.
    camera->orthographicSize = 750;
    camera->backgroundColor = {0.12f, 0.14f, 0.22f, 1};
    // Over the board's resting place, which lies right of the engine's origin.
    cameraObject->transform()->SetLocalPosition({Board::GAMEBOARD_POSITION_OFFSET_X * GameEngineConfig::TEST_SCALE, 0, -10});

    rt::GameObject::Create("Resources")->AddComponent<Brimlet::ResourceManager>(BoardVisualTemplates::Make());
    IngameObjectPoolManager::Instance()->Init();
    rt::GameObject* engineObject = rt::GameObject::Create("GameEngine");
    rt::GameObject* container = rt::GameObject::Create("BOARD_CONTAINER", engineObject->transform());
    rt::GameObject::Create("TOUCH_LAYER", container->transform());
    GameState* state = GameState::Instance();
    state->leveldata = level;
    state->SetCurrentLevel(level.gid);
    state->collectTargets = level.GetCollectData();

    auto* engine = engineObject->AddComponent<GameEngine>();
    engine->gameCamera = camera;
    engine->Init();
    engine->StartLevel();
    return engine;
}

}  // namespace

bool LoadBoardLevel(rt::Engine& engine, int level, bool dump, std::string& dumpOut, std::string& error,
                    GameEngine** shownOut) {
    // No title screen runs before this view: the player's stores get the user the start-up gives them.
    Brimlet::LocalPacketManager::Instance().SetUID("uid");
    Brimlet::LocalDataManager::Instance().SetUID("uid");
    Brimlet::PlayerPrefsManager::SetUID("uid");
    LevelTableOptions options;
    options.MAX_LEVEL = 9999;  // no server here: every shipped level may be shown
    LevelDataLoader::Instance()->Init(options, engine.assets().contentDir(), engine.config().dataDir);
    bool served = false;
    LevelDataLoader::LoadLevelData(
        level,
        [&](const GameLevelData& data) {
            // The table serves its last level for one past its end; that is not the level asked.
            if (data.gid != level) {
                error = "level " + std::to_string(level) + " is not in the level tables (the last is " + std::to_string(data.gid) + ")";
                return;
            }
            served = true;
            GameEngine* shown = BuildLevel(data);
            if (dump) dumpOut = BoardDump::Dump(*shown->board());
            if (shownOut) *shownOut = shown;
        },
        Enum_LevelType::Normal, [&](const std::string& reason) { error = reason; });
    if (!served && error.empty()) error = "level " + std::to_string(level) + " was not served";
    return served;
}

}  // namespace brimlet
