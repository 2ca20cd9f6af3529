#include "LobbyView.h"

#include "foundation/TimerManager.h"
#include "lobby/EpisodeHouse.h"
#include "lobby/Lobby.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Routine.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "startup/BrimSDK.h"
#include "tables/TableManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace brimlet {
namespace {

using namespace Brimlet;

// Once the lobby scene stands: the episode's house, then the home view as after the title.
rt::Routine ShowHome(int episode) {
    // The scene is built at the end of the frame it was asked in.
    co_await rt::WaitUntil{[] { return Lobby::HasInstance(); }};
    const bool loaded = co_await Lobby::Instance()->SetEpisode(episode);
    if (!loaded || !Lobby::HasInstance()) co_return;
    Lobby::Instance()->SetUIView(Lobby::E_View::HOME);
    Lobby::Instance()->InitShow();
}

}  // namespace

bool LoadLobbyView(rt::Engine& engine, int episode, std::string& error) {
    if (episode < 1 || episode > kContentHouseEpisodes) {
        error = "--lobby shows the episodes 1 to " + std::to_string(kContentHouseEpisodes);
        return false;
    }
    LocalDataManager::Instance().SetUID("uid");
    PlayerPrefsManager::SetUID("uid");
    GameConfig::option.DummyGameSpec();
    TableManager::Instance()->LoadAllData({});
    UserData::Instance().Initialize();
    // A player who has begun the episode: its first-visit narrative is behind them.
    UserData::Instance().taskData().SetNewEpisode(episode);
    UserData::Instance().specialTaskData().SetNewEpisode(episode);
    TimerManager::Instance();
    LifeManager::Instance()->StartTimer(GameConfig::option.MAX_LIFE, static_cast<float>(GameConfig::option.LIFE_CHARGE_SECOND));
    SoundManager::Instance()->CreateLobbySound(nullptr);

    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    rt::Canvas* c = canvas->gameObject()->AddComponent<rt::Canvas>();
    c->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    c->matchWidthOrHeight = 0.5f;
    c->SetSortingOrder(10);
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    engine.assets().Instantiate("CoverManager", canvas);
    engine.assets().Instantiate("TopGoodsUI", canvas);
    (void)engine.scenes().LoadScene("Lobby", rt::LoadSceneMode::Additive);
    BrimSDK::Instance()->StartRoutine(ShowHome(episode));
    return true;
}

}  // namespace brimlet
