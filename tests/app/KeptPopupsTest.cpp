// Every popup the game registers, answered by a tap, then shown again over the lobby: a popup
// kept in the registry between showings (not destroyed after use) takes taps on every button
// it took them on the first time, and its answer closes it again. The test lists the kept ones,
// so a popup that starts to be kept or destroyed shows up here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LobbyPopupFixture.h"
#include "characters/PopupChangeName.h"
#include "characters/PopupEpisodeMove.h"
#include "download/PopupResourceDownload.h"
#include "episode/PopupLobbyTablet.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyScene.h"
#include "lobby/PopupCrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "lobby/PopupSettings.h"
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
#include "runtime/ui/Button.h"
#include "runtime/ui/TapCheck.h"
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
#include "support/PressButton.h"
#include "shop/PopupClaimInfiniteLife.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

class KeptPopupsTest : public brimtest::LobbyPopupFixture {
protected:
    void SetUp() override { OpenLobby("kept", std::make_unique<rt::HeadlessBackend>(), Screen(540, 960)); }

    rt::HeadlessBackend& backend() { return *static_cast<rt::HeadlessBackend*>(engine_->backend()); }

    template <class T>
    rt::Handle<T> Open(const std::function<void(T&)>& setUp) {
        rt::Handle<T> popup;
        PopupManager::Instance()->Show<T>().Then([&popup](rt::Handle<T> shown) { popup = shown; });
        clock_->AdvanceFrames(1);
        if (popup && setUp) setUp(*popup);
        // The entrance ends, and a popup's own timers settle.
        clock_->Advance(1.5);
        return popup;
    }

    // The paths of the popup's buttons that a tap would press now.
    static std::set<std::string> Pressable(AbstractPopup& popup) {
        std::set<std::string> out;
        for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (rt::CheckTap(*button).pressable) out.insert(rt::ObjectPath(button->gameObject()));
        return out;
    }

    static rt::Button* Named(AbstractPopup& popup, const std::string& name) {
        for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }

    // Presses the first of the answers a tap would reach, again as the popup turns its pages or
    // offers, until it has gone; with no answers, lets it go by itself.
    void Answer(AbstractPopup& popup, const std::vector<std::string>& answers) {
        const rt::Handle<AbstractPopup> shown(&popup);
        if (answers.empty()) clock_->Advance(4.0);
        for (int round = 0; round < 8 && shown && shown->gameObject()->activeInHierarchy(); ++round) {
            rt::Button* button = nullptr;
            // A button group may fade in after the entrance; a popup may also close by itself
            // meanwhile, once what its last answer started has ended.
            const auto open = [&shown] { return shown && shown->gameObject()->activeInHierarchy(); };
            for (int wait = 0; wait < 180 && !button && open(); ++wait) {
                for (const std::string& name : answers)
                    if (rt::Button* b = Named(*shown, name); b && !button && rt::CheckTap(*b).pressable) button = b;
                if (!button) clock_->AdvanceFrames(1);
            }
            if (!open()) return;
            if (!button) {
                std::string offered;
                for (const std::string& path : Pressable(*shown)) offered += " " + path;
                ADD_FAILURE() << "no answer takes a tap; pressable:" << offered;
                return;
            }
            EXPECT_TRUE(brimtest::PressButton(backend(), *clock_, button));
            clock_->Advance(1.5);
        }
    }

    // Shows the popup, taps `answer`, and shows it again: the buttons that took taps the first
    // time take them again, and the answer closes it once more. Records whether it was kept.
    template <class T>
    void ShowTwice(const std::vector<std::string>& answer, const std::function<void(T&)>& setUp = {}) {
        const std::string name(PopupClassName<T>());
        SCOPED_TRACE(name);
        seen_.insert(name);
        rt::Handle<T> first = Open<T>(setUp);
        ASSERT_TRUE(first) << name << " did not open";
        const std::set<std::string> before = Pressable(*first);
        Answer(*first, answer);
        ASSERT_FALSE(first && first->gameObject()->activeInHierarchy()) << name << ": its answer did not close it";
        if (first) kept_.insert(name);

        rt::Handle<T> second = Open<T>(setUp);
        ASSERT_TRUE(second) << name << " did not open a second time";
        const std::set<std::string> after = Pressable(*second);
        for (const std::string& path : before)
            EXPECT_TRUE(after.contains(path)) << name << ": " << path << " took taps on the first showing only";
        Answer(*second, answer);
        EXPECT_FALSE(second && second->gameObject()->activeInHierarchy()) << name << ": its answer did not close it again";
    }

    std::set<std::string> seen_, kept_;
};

TEST_F(KeptPopupsTest, EveryPopupTakesTapsAgainOnItsSecondShowing) {
    ASSERT_TRUE(Lobby::HasInstance());
    ShowTwice<PopupCommon>({"ButtonOne"}, [](PopupCommon& p) { p.OneButtonWithStringtable("130001"); });
    ShowTwice<PopupCommonLarge>({"ButtonOne"}, [](PopupCommonLarge& p) { p.OneButtonWithStringtable("130001"); });
    ShowTwice<PopupClaimInfiniteLife>({"ButtonClaim"});
    ShowTwice<PopupLifeShop>({"ButtonClose"});
    ShowTwice<PopupJewelShop>({"ButtonCancel"});
    ShowTwice<PopupOutOfJewel>({"ButtonX"});
    ShowTwice<PopupItemShop>({"ButtonClose"}, [](PopupItemShop& p) { p.Set(21, {}); });
    ShowTwice<PopupRecommendItem>({"ButtonClose"}, [](PopupRecommendItem& p) { p.SetForRecommend(21, {}); });
    ShowTwice<PopupStarterPack>({"ButtonX"});
    ShowTwice<PopupPiggyBank>({"ButtonX"});
    ShowTwice<PopupPiggyBankInfo>({"ButtonX"});
    ShowTwice<PopupDailyBonus>({"ButtonX"});
    ShowTwice<PopupReward>({"ButtonReceive"}, [](PopupReward& p) {
        p.AddReward(GoodsIcon::E_Type::COIN, 100).Apply(PopupReward::E_Type::RECEIVE_REWARD, {}, {});
    });
    ShowTwice<PopupLevelReward>({"ButtonContinue"}, [](PopupLevelReward& p) { p.Set({}, {}); });
    ShowTwice<PopupSettings>({"ButtonX"});
    ShowTwice<PopupChangeName>({"ButtonX"});
    ShowTwice<PopupRateUs>({"ButtonNo"});
    ShowTwice<PopupCrossPromotion>({"ButtonX", "Bg", "ButtonBG"});
    ShowTwice<PopupLobbyTablet>({"ButtonBack"}, [](PopupLobbyTablet& p) { p.SetType(PopupLobbyTablet::E_Type::UPGRADE); });
    ShowTwice<PopupEpisodeMove>({"ButtonBack"}, [](PopupEpisodeMove& p) { p.ShowDirectly(1); });
    ShowTwice<PopupResourceDownload>({"ButtonX"});
    ShowTwice<PopupHowtoPlay>({"ButtonX"}, [](PopupHowtoPlay& p) { p.SetNormal(); });
    UserData::Instance().commonData().level = 4;
    ShowTwice<PopupGameStart>({"ButtonClose"}, [](PopupGameStart& p) { p.Set(Enum_LevelType::Normal, nullptr, -1, 0); });
    ShowTwice<PopupGameFail>({"ButtonCancel"}, [](PopupGameFail& p) { p.Set({}); });
    ShowTwice<PopupGameQuit>({"BtnResume"});
    // Both offers declined, then Cancel on the retry board.
    ShowTwice<PopupIngameOutOfMoves>({"ButtonCancel", "BtnClose"});
    ShowTwice<PopupIngameStartSlide>({});
    ShowTwice<PopupTutorial>({"ButtonNext"}, [](PopupTutorial& p) { p.Set(0, {}); });

    for (const std::string& name : DeclaredPopupClasses())
        EXPECT_TRUE(seen_.contains(name)) << name << " is registered but not shown twice here";
    const std::set<std::string> kept = {"PopupChangeName",    "PopupCommon",        "PopupCommonLarge",  "PopupCrossPromotion",
                                        "PopupEpisodeMove",   "PopupGameFail",      "PopupGameQuit",     "PopupGameStart",
                                        "PopupHowtoPlay",     "PopupIngameOutOfMoves", "PopupIngameStartSlide", "PopupItemShop",  "PopupJewelShop",
                                        "PopupLevelReward",   "PopupLifeShop",      "PopupLobbyTablet",  "PopupOutOfJewel",
                                        "PopupPiggyBank",     "PopupPiggyBankInfo", "PopupRateUs",       "PopupRecommendItem",
                                        "PopupResourceDownload", "PopupReward",     "PopupStarterPack"};
    EXPECT_EQ(kept_, kept);
}

}  // namespace
