// The lobby scene on a headless engine over the authored tables and the player's records, with
// lives, the input cover, and small houses for the first three episodes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "lobby/Lobby.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTutorialManager.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/engine/LevelTablePacker.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopTemplates.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "ui/CoverManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"
#include "episode/EpisodeFixture.h"

namespace brimtest {

/// A house of one room and one prop, as the content tools write it.
inline std::string SmallHouse(const std::string& name) {
    return R"({"version":1,"name":")" + name + R"(","background":[0.7,0.8,0.9],
      "camera":{"position":[0,3,-7],"target":[0,1,1],"fov":50},
      "room":{"size":[8,4,7],"floor":[0.7,0.5,0.3],"wall":[0.9,0.9,0.8]},
      "props":[{"name":"sofa","parts":[{"size":[2,0.5,1],"at":[0,0.25,2],"color":[0.3,0.4,0.7]}]}]})";
}

class LobbyFixture : public EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        Brimlet::BrimSDK::Instance();
        engine().NotifyFocus(false);
        engine().NotifyFocus(true);
        // Episodes already begun: no first-visit narrative plays over the tests.
        for (int episode = 1; episode <= 3; ++episode) {
            Brimlet::UserData::Instance().taskData().SetNewEpisode(episode);
            Brimlet::UserData::Instance().specialTaskData().SetNewEpisode(episode);
        }
        Brimlet::TimerManager::Instance();
        AdvanceFrames(1);
        Brimlet::LifeManager::Instance()->StartTimer(5, 1200.0f);
        rt::AssetLoader& assets = engine().assets();
        Brimlet::RegisterUiTemplates(assets);
        Brimlet::RegisterShopTemplates(assets);
        Brimlet::RegisterLobbyTemplates(assets);
        for (int episode = 1; episode <= 3; ++episode) {
            const std::string name = Brimlet::StructureEpisode::GetEpisodeToString(episode);
            assets.RegisterText("houses/" + name + ".json", SmallHouse(name));
        }
        BeforeLobbyScene();
        Brimlet::BuildLobbyScene();
        // No story plays: its layer is hidden, as the home view leaves it.
        if (lobby().scriptUI) lobby().scriptUI->gameObject()->SetActive(false);
        AdvanceFrames(2);
    }
    /// What a test needs standing before the lobby scene is built.
    virtual void BeforeLobbyScene() {}
    /// The authored levels packed into the level tables that the level button and Play load.
    void LoadLevelTables() {
        std::vector<std::string> errors;
        const std::filesystem::path content = dataDir() / "levels";
        ASSERT_TRUE(::LevelTablePacker::PackAll(std::filesystem::path(BRIM_CONTENT_DIR) / "levels", content, errors));
        ::LevelTableOptions options;
        options.MAX_LEVEL = Brimlet::GameConfig::option.MAX_LEVEL;
        options.MAX_LEVEL_SPECIAL = Brimlet::GameConfig::option.MAX_LEVEL_SPECIAL;
        ::LevelDataLoader::Instance()->Init(options, content, dataDir());
    }
    /// As a player past the lobby tutorials: no hand stands over the level button or Play.
    static void WatchLobbyTutorials() {
        for (const auto type : {Brimlet::LobbyTutorialManager::E_Type::TASK_UI_CLICK, Brimlet::LobbyTutorialManager::E_Type::TASK_CLICK,
                                Brimlet::LobbyTutorialManager::E_Type::LEVEL_BALL, Brimlet::LobbyTutorialManager::E_Type::GAME_START})
            Brimlet::UserData::Instance().commonData().SetTutorialWatched(static_cast<int>(type));
    }
    Brimlet::Lobby& lobby() { return *Brimlet::Lobby::Instance(); }
    /// Runs frames until the task is done, at most `frames`.
    template <class T>
    bool Await(const rt::Task<T>& task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsDone(); ++i) AdvanceFrames(1);
        return task.IsDone();
    }
    bool Loads(int episode) {
        const rt::Task<bool> task = lobby().SetEpisode(episode);
        bool ok = false;
        task.Then([&ok](bool b) { ok = b; });
        Await(task);
        AdvanceFrames(1);
        return ok;
    }
    static bool CoverHeldBy(Brimlet::CoverManager::E_Type type) {
        for (auto held : Brimlet::CoverManager::Instance()->listCallee())
            if (held == type) return true;
        return false;
    }
    template <class T>
    static bool PopupShown() {
        return Brimlet::PopupManager::HasInstance() && Brimlet::PopupManager::Instance()->IsShow<T>();
    }
};

}  // namespace brimtest
