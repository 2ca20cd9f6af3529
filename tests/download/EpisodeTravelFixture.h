// The lobby over the asset bundle manager and the devserver, with the content tools' built
// episode 4 and episode-move pictures on the content server: the player's stores for the user
// "uid", the authored tables, small houses for the shipped episodes and the download interface.
#pragma once

#include <filesystem>
#include <string>

#include "BundleServerFixture.h"
#include "characters/PopupEpisodeMove.h"
#include "download/ResourceDownloadUi.h"
#include "foundation/Utils.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyScene.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/ScreenCanvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopTemplates.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "foundation/DialogManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace traveltest {

using namespace Brimlet;
namespace fs = std::filesystem;

class EpisodeTravelFixture : public bundletest::TextLoaderTest {
protected:
    void SetUp() override {
        TextLoaderTest::SetUp();
        Utils::SetClock([] { return std::int64_t{1709467200}; });
        DialogManager::nativeDialogs = &dialogs_;
        GameConfig::option = {};
        GameConfig::option.DummyGameSpec();
        GameConfig::option.MAX_STAGE = 4;  // as the devserver's login sends it
        LocalDataManager::Instance().SetUID("uid");
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        ServeBuiltContent();

        BrimSDK::Instance();
        engine().NotifyFocus(false);
        engine().NotifyFocus(true);
        // The tables arrive as the game's own: through the text bundles after the start-up check.
        StartManager(ui_);
        TableManager::Instance()->LoadAllData({});
        UserData::Instance().Initialize();
        for (int episode = 1; episode <= 4; ++episode) {
            UserData::Instance().taskData().SetNewEpisode(episode);
            UserData::Instance().specialTaskData().SetNewEpisode(episode);
        }
        TimerManager::Instance();
        AdvanceFrames(1);
        LifeManager::Instance()->StartTimer(5, 1200.0f);
        rt::AssetLoader& assets = engine().assets();
        RegisterUiTemplates(assets);
        RegisterShopTemplates(assets);
        RegisterLobbyTemplates(assets);
        RegisterDownloadTemplates(assets);
        RegisterPopupEpisodeMoveTemplate(assets);
        for (int episode = 1; episode <= 3; ++episode) {
            const std::string name = StructureEpisode::GetEpisodeToString(episode);
            assets.RegisterText("houses/" + name + ".json", SmallHouse(name));
        }
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        // The game's popup canvas, over the lobby's.
        AddScreenCanvas(canvas->gameObject(), kPopupsSortingOrder);
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        assets.Instantiate("CoverManager", canvas);
        BuildLobbyScene();
        // No story plays: its layer is hidden, as the home view leaves it.
        if (Lobby::Instance()->scriptUI) Lobby::Instance()->scriptUI->gameObject()->SetActive(false);
        AdvanceFrames(2);
    }
    void TearDown() override {
        PopupEpisodeMove::bgDownloader.reset();
        ResourceDownloadUi::enableLobbyDownloadButton = {};
        DialogManager::nativeDialogs = nullptr;
        Utils::SetClock({});
        LocalDataManager::Instance().Reset();
        PlayerPrefsManager::Reset();
        TextLoaderTest::TearDown();
    }

    /// A house of one room and one prop, as the content tools write it.
    static std::string SmallHouse(const std::string& name) {
        return R"({"version":1,"name":")" + name + R"(","background":[0.7,0.8,0.9],
          "camera":{"position":[0,3,-7],"target":[0,1,1],"fov":50},
          "room":{"size":[8,4,7],"floor":[0.7,0.5,0.3],"wall":[0.9,0.9,0.8]},
          "props":[{"name":"sofa","parts":[{"size":[2,0.5,1],"at":[0,0.25,2],"color":[0.3,0.4,0.7]}]}]})";
    }

    /// The text and resource families and the pictures exactly as the content tools built them.
    void ServeBuiltContent() {
        const fs::path built = fs::path(BRIM_CONTENT_SERVER_DIR) / "AssetBundles";
        const fs::path served = dataDir() / "server" / "AssetBundles";
        fs::remove_all(served / "10");
        fs::remove_all(package());
        fs::create_directories(served / "10");
        fs::copy(built / "10" / "TextAssets", served / "10" / "TextAssets", fs::copy_options::recursive);
        fs::copy(built / "10" / "TextAssets" / "Android", package(), fs::copy_options::recursive);
        fs::copy(built / "10" / "ResourceAssets", served / "10" / "ResourceAssets", fs::copy_options::recursive);
        fs::copy(built / "EpisodeMoveBg", served / "EpisodeMoveBg", fs::copy_options::recursive);
    }
    fs::path storedResources() const { return dataDir() / "resources"; }
    Lobby& lobby() { return *Lobby::Instance(); }

    /// The episode with every task of its table done.
    static void FinishEpisode(int episode) {
        for (const Table_episode_propRow* row : TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(episode))
            UserData::Instance().taskData().SetDoneTask(episode, DoneTask(row->id, 0));
    }
    template <class T>
    rt::Handle<T> Loaded() {
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (name == PopupClassName<T>() && popup) return rt::Handle<T>(dynamic_cast<T*>(popup.Get()));
        return {};
    }
    template <class T>
    bool Shown() {
        const rt::Handle<T> popup = Loaded<T>();
        return popup && popup->gameObject()->activeInHierarchy();
    }
    /// Presses the button as a tap does, then lets a frame pass.
    void Press(const rt::Handle<rt::Button>& button) {
        EXPECT_TRUE(HeadlessFixture::Press(button));
        AdvanceFrames(1);
    }
    /// Frames until the task is done, at most `frames`.
    template <class T>
    bool Await(const rt::Task<T>& task, int frames = 40) {
        for (int i = 0; i < frames && !task.IsDone(); ++i) AdvanceFrames(1);
        return task.IsDone();
    }

    ResourceDownloadUi ui_;
    platform::RecordingDialogs dialogs_;
};

}  // namespace traveltest
