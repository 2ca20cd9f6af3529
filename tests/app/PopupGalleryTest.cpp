// Every popup the game registers, opened over the lobby in its default state with a player's
// data, and looked at as the player would at 1366 x 768: it says something, its labels fit
// their boxes, read at 12 px or more and stand out 4.5:1 from what is behind them, and each
// picture has its sprite. Headless the look is read from the drawn tree; under a virtual display
// with BRIM_GALLERY_DIR set, each popup is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "LobbyPopupFixture.h"
#include "PopupLooks.h"
#include "characters/PopupChangeName.h"
#include "characters/PopupEpisodeMove.h"
#include "download/PopupResourceDownload.h"
#include "episode/PopupLobbyTablet.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyScene.h"
#include "lobby/PopupCrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "lobby/PopupSettings.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupIngameStartSlide.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/backend/sdl/SdlBackend.h"
#include "runtime/ui/Canvas.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupLevelReward.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/PopupPiggyBank.h"
#include "shop/PopupRecommendItem.h"
#include "shop/PopupReward.h"
#include "shop/PopupStarterPack.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/TransitionEffects.h"
#include "shop/PopupClaimInfiniteLife.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

// The game's window on a 1366 x 768 display: the largest 9:16 that fits.
constexpr int kScreenWidth = 432;
constexpr int kScreenHeight = 768;

// Faults still open, by popup; each line as FindLookFaults words it. A fault mended leaves the
// list with its mend, and a new one fails the test.
const std::map<std::string, std::set<std::string>> kKnownFaults = {
    {"PopupCrossPromotion",
     {": no text"}},
    {"PopupIngameStartSlide",
     {": no text"}},
    {"PopupLevelReward",
     {"Board/Level: faint"}},
    {"PopupPiggyBank",
     {"Board/ButtonPurchase: unlabelled",
      "Board/Gauge/Collected: faint",
      "Board/Gauge/Max: faint"}},
    {"PopupRateUs",
     {"Board/TextA: faint"}},
    {"PopupResourceDownload",
     {": no text",
      "Board/ButtonDownload: unlabelled",
      "Board/ButtonX: unlabelled"}},
};

bool IsKnown(const std::string& popup, const std::string& fault) {
    const auto known = kKnownFaults.find(popup);
    return known != kKnownFaults.end() && known->second.contains(fault);
}

class PopupGalleryTest : public brimtest::LobbyPopupFixture {
protected:
    void SetUp() override {
        if (const char* folder = std::getenv("BRIM_GALLERY_DIR"); folder && *folder) {
            shots_ = folder;
            fs::create_directories(shots_);
            auto window = std::make_unique<rt::SdlBackend>("brimlet", 9, 16);
            ASSERT_TRUE(window->ok()) << "the pictures need a display (ctest starts one with xvfb-run)";
            window_ = window.get();
            OpenLobby("gallery", std::move(window), std::nullopt);
        } else {
            OpenLobby("gallery", std::make_unique<rt::HeadlessBackend>(), Screen(kScreenWidth, kScreenHeight));
        }
    }

    // Opens the popup, lets its entrance finish, reads it, writes its picture, and closes it.
    // `state` names a second look at the same popup after `setUp` changed what it shows.
    template <class T>
    void Look(const std::function<void(T&)>& setUp = {}, const std::string& state = {}) {
        looked_.insert(std::string(PopupClassName<T>()));
        const std::string name = std::string(PopupClassName<T>()) + (state.empty() ? "" : "." + state);
        SCOPED_TRACE(name);
        rt::Handle<T> popup;
        PopupManager::Instance()->Show<T>().Then([&popup](rt::Handle<T> shown) { popup = shown; });
        clock_->AdvanceFrames(1);
        ASSERT_TRUE(popup) << name << " did not open";
        if (setUp) setUp(*popup);
        clock_->Advance(1.5);
        ASSERT_TRUE(popup) << name << " went away by itself";
        const rt::Canvas* canvas = popup->gameObject()->template GetComponentInParent<rt::Canvas>();
        while (canvas && !canvas->isRootCanvas())
            canvas = canvas->transform()->parent()->gameObject()->template GetComponentInParent<rt::Canvas>();
        ASSERT_NE(canvas, nullptr);
        std::set<std::string> found;
        for (const brimtest::FoundFault& fault : brimtest::FindLookFaults(*popup->gameObject(), *canvas)) {
            found.insert(fault.key());
            EXPECT_TRUE(IsKnown(name, fault.key())) << name << " " << fault.key() << " (" << fault.detail << ")";
        }
        if (const auto known = kKnownFaults.find(name); known != kKnownFaults.end()) {
            for (const std::string& fault : known->second)
                EXPECT_TRUE(found.contains(fault)) << name << " is mended, so leaves the known faults: " << fault;
        }
        if (window_) {
            window_->RequestScreenshot((shots_ / (name + ".png")).string());
            clock_->AdvanceFrames(1);
        }
        if (popup) popup->HideImmediately();
        clock_->Advance(0.5);
    }

    fs::path shots_;
    rt::SdlBackend* window_ = nullptr;
    std::set<std::string> looked_;
};

TEST_F(PopupGalleryTest, EveryPopupShowsWhatItIsForReadably) {
    ASSERT_TRUE(Lobby::HasInstance());
    Look<PopupCommon>([](PopupCommon& p) { p.OneButtonWithStringtable("130001"); });
    Look<PopupCommonLarge>([](PopupCommonLarge& p) { p.OneButtonWithStringtable("130001"); });
    Look<PopupClaimInfiniteLife>();
    Look<PopupLifeShop>();
    Look<PopupJewelShop>();
    Look<PopupJewelShop>([](PopupJewelShop& p) { p.OnClickOffers(); }, "Expanded");
    Look<PopupOutOfJewel>();
    Look<PopupItemShop>([](PopupItemShop& p) { p.Set(21, {}); });
    Look<PopupRecommendItem>([](PopupRecommendItem& p) { p.SetForRecommend(21, {}); });
    Look<PopupStarterPack>();
    Look<PopupPiggyBank>();
    Look<PopupPiggyBankInfo>();
    Look<PopupDailyBonus>();
    Look<PopupReward>([](PopupReward& p) {
        p.AddReward(GoodsIcon::E_Type::COIN, 100).AddReward(GoodsIcon::E_Type::BOOSTER1, 1).Apply(PopupReward::E_Type::RECEIVE_REWARD, {}, {});
    });
    Look<PopupLevelReward>([](PopupLevelReward& p) { p.Set({}, {}); });
    Look<PopupSettings>();
    Look<PopupChangeName>();
    Look<PopupRateUs>();
    Look<PopupCrossPromotion>();
    Look<PopupLobbyTablet>([](PopupLobbyTablet& p) { p.SetType(PopupLobbyTablet::E_Type::UPGRADE); });
    Look<PopupEpisodeMove>([](PopupEpisodeMove& p) { p.ShowDirectly(1); });
    Look<PopupResourceDownload>();
    Look<PopupHowtoPlay>([](PopupHowtoPlay& p) { p.SetNormal(); });
    UserData::Instance().commonData().level = 4;
    Look<PopupGameStart>([](PopupGameStart& p) { p.Set(Enum_LevelType::Normal, nullptr, -1, 0); });
    Look<PopupGameStart>(
        [](PopupGameStart& p) {
            p.Set(Enum_LevelType::Normal, nullptr, -1, 0);
            GameLevelData onlyTheFirst = GameState::Instance()->leveldata;
            onlyTheFirst.boosters = 1;
            p.SetBoosters(onlyTheFirst);
        },
        "LockedBoosters");
    Look<PopupGameFail>([](PopupGameFail& p) { p.Set({}); });
    Look<PopupGameQuit>();
    Look<PopupIngameOutOfMoves>();
    Look<PopupIngameStartSlide>();
    Look<PopupTutorial>([](PopupTutorial& p) { p.Set(0, {}); });

    for (const std::string& name : DeclaredPopupClasses())
        EXPECT_TRUE(looked_.contains(name)) << name << " is registered but not in the gallery";
}

// The tips of the loading screen, each shown in its turn, fit the window over a picture.
TEST_F(PopupGalleryTest, TheLoadingTipsFitTheirLine) {
    SceneTransitionManagerRenew* manager = SceneTransitionManagerRenew::Instance();
    manager->PlayTransition({TransitionEffectType::E_LOADING_TOOLTIP}, false);
    clock_->Advance(0.5);
    rt::Transform* tooltip = manager->transform()->Find("Canvas/TransitionLoadingTooltip");
    ASSERT_NE(tooltip, nullptr);
    const rt::Canvas* canvas = tooltip->gameObject()->GetComponentInParent<rt::Canvas>();
    const auto* tips = dynamic_cast<TransitionLoadingTooltip*>(manager->tsLoadingTooltip.Get());
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(tips, nullptr);
    for (const rt::Handle<rt::GameObject>& tip : tips->listTips) {
        for (const rt::Handle<rt::GameObject>& other : tips->listTips) other->SetActive(other == tip);
        SCOPED_TRACE(tip->name());
        for (const brimtest::FoundFault& fault : brimtest::FindLookFaults(*tooltip->gameObject(), *canvas))
            ADD_FAILURE() << fault.key() << " (" << fault.detail << ")";
    }
    if (window_) {
        window_->RequestScreenshot((shots_ / "LoadingTip.png").string());
        clock_->AdvanceFrames(1);
    }
}

}  // namespace
