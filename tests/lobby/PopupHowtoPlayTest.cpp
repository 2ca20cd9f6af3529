// The how-to-play popup: opened by a coin shortfall for a normal level and by an uncleared
// special task for its level; OK closes it and leads to the level-start popup only while there is
// such a level to play.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "userdata/GameConfig.h"

namespace {

using namespace Brimlet;
using View = Lobby::E_View;

// Fixture with episode 1 loaded and the tutorials marked as watched, so that presses reach the
// task list and the popups.
class PopupHowtoPlayTest : public brimtest::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(Loads(1));
        // No lobby tutorial over these tests.
        for (int type = 0; type < 4; ++type) UserData::Instance().commonData().SetTutorialWatched(type);
    }
    // Gives the popup only if it is really on screen, and an empty handle otherwise. The manager
    // answers through a callback, so the handle is read after time has advanced; the captured
    // local is still alive then.
    rt::Handle<PopupHowtoPlay> Shown() {
        rt::Handle<PopupHowtoPlay> popup;
        PopupManager::Instance()->Get<PopupHowtoPlay>().Then([&popup](rt::Handle<PopupHowtoPlay> p) { popup = p; });
        Advance(1.0);
        return popup && popup->gameObject()->activeInHierarchy() ? popup : rt::Handle<PopupHowtoPlay>{};
    }
};

TEST_F(PopupHowtoPlayTest, ACoinShortfallOpensTheNormalExplanation) {
    lobby().SetUIView(View::TASK_UI);
    Advance(1.5);  // the cards slide in
    // With no coins the press on the card cannot pay for the task, which is what brings up the
    // explanation.
    UserData::Instance().commonData().Set(E_Goods::COIN, 0);
    auto* tasks = static_cast<LobbyTasks*>(lobby().lobbyTasks.Get());
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(tasks->lobbyTaskScrollList->scrollItemList().empty());
    ASSERT_TRUE(Press(tasks->lobbyTaskScrollList->scrollItemList().front()->normal->buttonCoin));
    rt::Handle<PopupHowtoPlay> popup = Shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->levelType, Enum_LevelType::Normal);
    // -1 stands for no special level, the same value the cases of the next test use for a normal
    // one.
    EXPECT_EQ(popup->nSpecialLevel, -1);
    EXPECT_TRUE(popup->goNormal->activeSelf());
    EXPECT_FALSE(popup->goSpecial->activeSelf());
}

TEST_F(PopupHowtoPlayTest, OkLeadsToTheStartPopupOnlyWhileSuchALevelIsLeft) {
    struct Case {
        const char* name;
        int special;  // -1: a normal level
        bool beyondLastLevel;
        bool opensStart;
    };
    // Only the normal level with every level played leads nowhere. The special level 1001 still
    // opens the start popup then, as it does not depend on the normal progress.
    for (const Case c : {Case{"normal", -1, false, true}, Case{"normal, every level played", -1, true, false},
                         Case{"special", 1001, false, true}, Case{"special, every level played", 1001, true, true}}) {
        SCOPED_TRACE(c.name);
        // One past MAX_LEVEL means that no normal level is left; 1 leaves plenty.
        UserData::Instance().commonData().level = c.beyondLastLevel ? GameConfig::option.MAX_LEVEL + 1 : 1;
        // Set in every round, because a round that opens the start popup ends in the home view.
        // The view check after OK needs to start from the task list.
        lobby().SetUIView(View::TASK_UI);
        // The case is captured by value, so the callback does not depend on when it runs.
        PopupManager::Instance()->Show<PopupHowtoPlay>().Then([c](rt::Handle<PopupHowtoPlay> p) {
            if (!p) return;
            if (c.special < 0) p->SetNormal();
            else p->SetSpecial(c.special);
        });
        rt::Handle<PopupHowtoPlay> popup = Shown();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->goSpecial->activeSelf(), c.special >= 0);
        ASSERT_TRUE(Press(popup->buttonOK));
        Advance(1.0);
        EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
        EXPECT_EQ(PopupShown<PopupGameStart>(), c.opensStart);
        // Without a level to play, OK just closes the popup and the player stays in the task list.
        EXPECT_EQ(lobby().eView(), c.opensStart ? View::HOME : View::TASK_UI);
        if (c.opensStart) {
            rt::Handle<PopupGameStart> start;
            PopupManager::Instance()->Get<PopupGameStart>().Then([&start](rt::Handle<PopupGameStart> p) { start = p; });
            AdvanceFrames(1);
            ASSERT_TRUE(start);
            // The start popup must receive the same level the explanation was opened for,
            // including -1 for a normal one.
            EXPECT_EQ(start->nSpecialLevel, c.special);
            // Closed before the next round, or the next check for a shown start popup could be met
            // by this one.
            start->OnBtnClose();
            Advance(1.0);
        }
    }
}

}  // namespace
