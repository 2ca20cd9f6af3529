// What the level's end popups stand on in a test: the player's records, the interface canvas
// with the cover and the goods bar, the templates of the popups, the shops and the progress
// widgets, a recording analytics service and scripted ads with the video offered (a player past
// its level and days); the popup fixture adds the sounds.
#pragma once

#include <string>

#include "platform/doubles/ScriptedServices.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/PlayerPrefs.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "services/ADManager.h"
#include "services/AnalyticsSdkManager.h"
#include "shop/ShopTemplates.h"
#include "sound/SoundFixture.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "ui/ScreenCanvas.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace scenetest {

/// The popups' world for any headless fixture: everything above but the sounds.
struct LevelPopupWorld {
    platform::ScriptedAdNetwork ads;
    platform::RecordingAnalytics analytics;

    void SetUp(rt::AssetLoader& loader) {
        Brimlet::GameConfig::option.DummyGameSpec();
        Brimlet::UserData::NewInstance();
        Brimlet::UserData::Instance().Initialize();
        Brimlet::RegisterUiTemplates(loader);
        Brimlet::RegisterShopTemplates(loader);
        Brimlet::RegisterClearConditionTemplate(loader);
        Brimlet::RegisterGameQuitTemplate(loader);
        Brimlet::RegisterGameFailTemplate(loader);
        Brimlet::RegisterIngameOutOfMovesTemplate(loader);
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        // The game's popup canvas, laid out at the interface's design size.
        Brimlet::AddScreenCanvas(canvas->gameObject(), Brimlet::kPopupsSortingOrder);
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        loader.Instantiate("CoverManager", canvas);
        loader.Instantiate("TopGoodsUI", canvas);
        Brimlet::AnalyticsSdkManager::analytics = &analytics;
        Brimlet::AnalyticsSdkManager::Initialize(nullptr);
        analytics.AnswerStart(true);
        Brimlet::GameConfig::adConfig.SetDefaultValue();
        Brimlet::GameConfig::adConfig.SetCountryCode("KR");
        Brimlet::UserData::Instance().commonData().level = 30;
        rt::PlayerPrefs::SetInt(Brimlet::PlayerPrefsManager::FIRST_LAUNCH_TIME, Brimlet::StatisticsData::GetNowFrom1970_1_1() - 30);
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = &ads;
        Brimlet::ADManager::Initialize(nullptr);
        ads.initialized.Raise();
        ads.rewardedReady = true;
    }
    void TearDown() {
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = nullptr;
        Brimlet::GameConfig::adConfig.optionAd.clear();
        Brimlet::GameConfig::adConfig.countryCode.clear();
        Brimlet::AnalyticsSdkManager::analytics = nullptr;
        Brimlet::AnalyticsSdkManager::Reset();
    }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }
    static void Jewels(int n) {
        Brimlet::CommonData& common = Brimlet::UserData::Instance().commonData();
        common.Sum(Brimlet::E_Goods::JEWEL, n - common.jewel());
    }
    static int Jewels() { return Brimlet::UserData::Instance().commonData().jewel(); }
    template <class T>
    static bool Shown() {
        return Brimlet::PopupManager::Instance()->IsShow<T>();
    }
};

class LevelPopupFixture : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        world.SetUp(engine().assets());
        LoadBoth();
        GameState& state = *GameState::Instance();
        state.leveldata.gid = 30;
        state.leveldata.boosters = 7;
        state.leveldata.clear_rawcondition = "BA.C1:20-BA.C2:10";
        state.collectTargets = state.leveldata.GetCollectData();
        state.SetCurrentMove(0);
        state.playCountInSession = 1;  // no interstitial due unless a test asks for one
    }
    void TearDown() override {
        world.TearDown();
        SoundFixture::TearDown();
    }

    /// The popup of class T through the registry, once shown.
    template <class T>
    rt::Handle<T> Open() {
        rt::Handle<T> popup;
        Brimlet::PopupManager::Instance()->Show<T>().Then([&](rt::Handle<T> p) { popup = p; });
        Advance(1.0);
        return popup;
    }
    /// The registered popup of class T, as it is.
    template <class T>
    rt::Handle<T> Loaded() {
        rt::Handle<T> popup;
        Brimlet::PopupManager::Instance()->Get<T>().Then([&](rt::Handle<T> p) { popup = p; });
        AdvanceFrames(1);
        return popup;
    }
    static void Jewels(int n) { LevelPopupWorld::Jewels(n); }
    static int Jewels() { return LevelPopupWorld::Jewels(); }
    static void Owned(int item, int count) {
        Brimlet::UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(item)->item_cnt = count;
    }
    size_t Count(const std::string& name) const { return world.Count(name); }
    /// How often a clip started since the test began.
    size_t Plays(const std::string& clip) {
        size_t n = 0;
        for (const auto& play : mixer().plays()) n += play.info.clip == clip;
        return n;
    }
    template <class T>
    static bool Shown() {
        return LevelPopupWorld::Shown<T>();
    }

    LevelPopupWorld world;
    platform::ScriptedAdNetwork& ads = world.ads;
    platform::RecordingAnalytics& analytics = world.analytics;
};

}  // namespace scenetest
