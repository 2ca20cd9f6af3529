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
#include "lobby/LobbyTutorialManager.h"
#include "lobby/PopupCrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "lobby/PopupSettings.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/IngameUIManager.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupIngameStartSlide.h"
#include "puzzle/scene/PopupTutorial.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UIItems.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/backend/sdl/SdlBackend.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TapCheck.h"
#include "runtime/ui/Text.h"
#include "services/TF_CrossPromotionBase.h"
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
#include "shop/PopupClaimInfiniteLife.h"
#include "shop/TopGoodsUI.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/TransitionEffects.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

using brimtest::kScreenHeight;
using brimtest::kScreenWidth;

// Faults still open, by popup; each line as FindLookFaults words it. A fault mended leaves the
// list with its mend, and a new one fails the test.
const std::map<std::string, std::set<std::string>> kKnownFaults = {};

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

    // Opens the popup, lets its entrance finish for `seconds`, reads it, writes its picture, and
    // closes it. `state` names a second look at the same popup after `setUp` changed what it shows.
    template <class T>
    void Look(const std::function<void(T&)>& setUp = {}, const std::string& state = {}, double seconds = 1.5) {
        looked_.insert(std::string(PopupClassName<T>()));
        const std::string name = std::string(PopupClassName<T>()) + (state.empty() ? "" : "." + state);
        SCOPED_TRACE(name);
        rt::Handle<T> popup;
        PopupManager::Instance()->Show<T>().Then([&popup](rt::Handle<T> shown) { popup = shown; });
        clock_->AdvanceFrames(1);
        ASSERT_TRUE(popup) << name << " did not open";
        if (setUp) setUp(*popup);
        clock_->Advance(seconds);
        ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy()) << name << " went away by itself";
        Inspect(name, *popup->gameObject());
        if (popup) popup->HideImmediately();
        clock_->Advance(0.5);
    }

    // Reads what is shown under `root` as the player sees it and writes its picture as `name`.
    void Inspect(const std::string& name, const rt::GameObject& root) {
        const rt::Canvas* canvas = root.GetComponentInParent<rt::Canvas>();
        while (canvas && !canvas->isRootCanvas())
            canvas = canvas->transform()->parent()->gameObject()->GetComponentInParent<rt::Canvas>();
        ASSERT_NE(canvas, nullptr) << name;
        std::set<std::string> found;
        for (const brimtest::FoundFault& fault : brimtest::FindLookFaults(root, *canvas)) {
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
    }

    // Presses the button as a tap on its centre would reach it, under a window as headless.
    static void Press(rt::Button* button) {
        ASSERT_NE(button, nullptr);
        const rt::TapCheck check = rt::CheckTap(*button);
        ASSERT_TRUE(check.pressable) << rt::ObjectPath(button->gameObject()) << ": " << check.why;
        button->onClick.Raise();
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
    // Seen once its buttons have faded in.
    Look<PopupLevelReward>([](PopupLevelReward& p) { p.Set({}, {}); }, {}, 3.5);
    Look<PopupSettings>();
    Look<PopupChangeName>();
    Look<PopupRateUs>();
    // This run's offer, with its banner downloaded.
    CrosspromotionData offer;
    offer.url = "https://store.invalid/app?id=1";
    TF_CrossPromotionBase::Instance().currentCrossPromotionData = offer;
    fs::copy_file(fs::path(BRIM_APP_CONTENT_DIR) / "sprites/lobby_icon_home.png", dataDir_ / TF_CrossPromotionBase::kBannerFile);
    Look<PopupCrossPromotion>();
    Look<PopupLobbyTablet>([](PopupLobbyTablet& p) { p.SetType(PopupLobbyTablet::E_Type::UPGRADE); });
    Look<PopupEpisodeMove>([](PopupEpisodeMove& p) { p.ShowDirectly(1); });
    Look<PopupResourceDownload>();
    Look<PopupResourceDownload>(
        [](PopupResourceDownload& p) { p.SetData(12u << 20, PopupResourceDownload::E_Type::NEW_EPISODE_MANUALLY, {}, {}); }, "Sized");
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
    // The level's goals, left to collect, as the level's popups show them.
    GameState::Instance()->collectTargets = GameState::Instance()->leveldata.GetCollectData();
    Look<PopupGameFail>([](PopupGameFail& p) { p.Set({}); });
    Look<PopupGameQuit>();
    Look<PopupIngameOutOfMoves>();
    // Seen while it rests, before it slides away by itself.
    Look<PopupIngameStartSlide>({}, {}, 0.8);
    Look<PopupTutorial>([](PopupTutorial& p) { p.Set(0, {}); });

    for (const std::string& name : DeclaredPopupClasses())
        EXPECT_TRUE(looked_.contains(name)) << name << " is registered but not in the gallery";
}

// The lobby's own layers over the house: its interface with the goods bar, and the task list.
TEST_F(PopupGalleryTest, TheLobbyShowsWhatItIsForReadably) {
    Lobby& lobby = *Lobby::Instance();
    lobby.SetUIView(Lobby::E_View::HOME);
    clock_->Advance(1);
    Inspect("LobbyInterface", *lobby.lobbyUI->gameObject());
    Inspect("GoodsBar", *TopGoodsUI::Instance()->gameObject());
    lobby.SetUIView(Lobby::E_View::TASK_UI);
    clock_->Advance(1);
    Inspect("TaskList", *lobby.lobbyTasks->gameObject());

    // A first player's list: the tutorial's words stand clear of the card they ask to pay for.
    ASSERT_TRUE(LobbyTutorialManager::isPlaying && LobbyTutorialManager::manager);
    const auto* words = dynamic_cast<const rt::RectTransform*>(LobbyTutorialManager::manager->goScriptBox->transform());
    const auto* card = dynamic_cast<const rt::RectTransform*>(lobby.lobbyTasks->transform()->Find("Scroll/Content/LobbyTaskScrollItem"));
    ASSERT_TRUE(words && card);
    EXPECT_FALSE(brimtest::OnScreen(*words).Overlaps(brimtest::OnScreen(*card))) << "the tutorial's words cover the task card";
    const auto* hand = dynamic_cast<const rt::RectTransform*>(LobbyTutorialManager::manager->transform()->Find("Items/TaskClick/Hand"));
    ASSERT_NE(hand, nullptr);
    for (const char* label : {"Normal/DefaultInfo/Name", "Normal/ButtonCoin/TextCoin"}) {
        const rt::Transform* text = card->Find(label);
        ASSERT_NE(text, nullptr) << label;
        EXPECT_FALSE(brimtest::OnScreen(*hand).Overlaps(brimtest::InkOnScreen(*text->gameObject()->GetComponent<rt::Text>())))
            << "the tutorial's hand covers " << label;
    }
}

// A level of the player's, entered from the lobby as the level-start popup's play does: the
// puzzle's interface with its goals, moves and item bar, and the item bar with an item chosen.
TEST_F(PopupGalleryTest, TheLevelInterfaceShowsWhatItIsForReadably) {
    BuildIngameScene();
    UserData::Instance().commonData().level = 4;
    rt::Handle<PopupGameStart> start;
    PopupManager::Instance()->Show<PopupGameStart>().Then([&start](rt::Handle<PopupGameStart> shown) { start = shown; });
    clock_->AdvanceFrames(1);
    ASSERT_TRUE(start);
    start->Set(Enum_LevelType::Normal, nullptr, -1, 0);
    clock_->Advance(1.5);
    Press(start->btnPlay.Get());
    // The lobby view here was opened without a scene move, so the move the play leads to is
    // asked for as the popup would ask it.
    SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_INGAME);
    const auto playing = [] {
        return IngameScene::HasInstance() && IngameScene::Instance()->IsShow() &&
               IngameScene::Instance()->gameEngine->state() == GameEngine::E_EngineState::USERTURN;
    };
    for (int frame = 0; frame < 60 * 60 && !playing(); ++frame) {
        clock_->AdvanceFrames(1);
        // The level's first tutorial page is read and closed.
        if (AbstractPopup* top = PopupManager::Instance()->currentPopup(); top && dynamic_cast<PopupTutorial*>(top) && frame % 30 == 0)
            top->AndroidBackButton();
    }
    ASSERT_TRUE(playing()) << "the level never reached the player's turn";
    clock_->Advance(1);
    UIIngame* ui = IngameUIManager::Instance()->uiIngame.Get();
    ASSERT_NE(ui, nullptr);
    Inspect("LevelInterface", *ui->gameObject());
    const std::vector<UIItems*> bars = ui->gameObject()->GetComponentsInChildren<UIItems>(true);
    ASSERT_EQ(bars.size(), 1u) << "one item bar, not one under another";
    UIItems* items = bars.front();
    Press(items->button0.Get());
    clock_->Advance(1);
    Inspect("LevelInterface.ItemChosen", *ui->gameObject());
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
