/*
 * Drives scene changes through the transition manager and checks the exact order in which effects
 * cover the screen, scene roots are told, and effects uncover it. Recording effects and two
 * recording roots write to one shared journal, so a single list shows how their calls interleave.
 * Tests that check effect order swap the recorders in before the first move; one test keeps the
 * built effects and journals the roots alone. The player's level decides whether the loading tip
 * joins the curtain, so tests set it before moving to the puzzle.
 */
#include "ui/SceneTransitionManagerRenew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "ui/TransitionEffects.h"
#include "support/HeadlessFixture.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

// Global because the roots below are globals and the effects are components, and neither knows the
// fixture. It points at the running test's journal and is null between tests, when notes are
// dropped.
std::vector<std::string>* gJournal = nullptr;

void Note(const std::string& line) {
    if (gJournal) gJournal->push_back(line);
}

// An effect that takes a few frames each way and writes down when it starts and ends.
class RecordingEffect : public TransitionComponentBase {
public:
    std::string label;
    // Three frames leave room for a test to step in between the start and end lines of an effect.
    int frames = 3;
    rt::Routine Show() override {
        Note("show " + label);
        for (int i = 0; i < frames; ++i) co_await rt::NextFrame{};
        Note("shown " + label);
    }
    rt::Routine Hide() override {
        Note("hide " + label);
        for (int i = 0; i < frames; ++i) co_await rt::NextFrame{};
        Note("hidden " + label);
    }
};

class RecordingRoot : public ISceneTransition {
public:
    explicit RecordingRoot(std::string name) : name_(std::move(name)) {}
    void OnSceneReady() override { Note(name_ + " ready"); }
    void EndScene() override { Note(name_ + " end"); }
    void StartScene() override { Note(name_ + " start"); }

private:
    std::string name_;
};

// These live as long as the program, so the pointers handed out by the root hooks stay valid
// through every test.
RecordingRoot gLobby("lobby");
RecordingRoot gIngame("ingame");

class SceneTransitionManagerRenewTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        gJournal = &journal;
        GameConfig::option.DummyGameSpec();

        // Level 30 is the first without the loading tip, so a test that wants the tip has to set a
        // lower level itself.
        UserData::Instance().commonData().level = 30;
        SceneTransitionManagerRenew::lobbyRoot = [] { return static_cast<ISceneTransition*>(&gLobby); };
        SceneTransitionManagerRenew::ingameRoot = [] { return static_cast<ISceneTransition*>(&gIngame); };
        manager = SceneTransitionManagerRenew::Instance();
    }
    void TearDown() override {
        // Cleared first, so that anything noted during the rest of the teardown does not land in a
        // journal about to be destroyed.
        gJournal = nullptr;
        SceneTransitionManagerRenew::lobbyRoot = nullptr;
        SceneTransitionManagerRenew::ingameRoot = nullptr;
        HeadlessFixture::TearDown();
    }

    /// Puts recording effects in place of the built ones.
    void RecordEffects() {
        // Each recorder sits on its own inactive object under the manager and is handed back as
        // the base type the manager's fields hold.
        const auto make = [this](const char* label) {
            rt::GameObject* go = rt::GameObject::Create(label, manager->transform());
            go->SetActive(false);
            auto* effect = go->AddComponent<RecordingEffect>();
            effect->label = label;
            return rt::Handle<TransitionComponentBase>(effect);
        };
        // All five effects are replaced, so none of the built ones runs alongside the recorders
        // and changes the timing.
        manager->tsFullScreen = make("full");
        manager->tsLoadingTooltip = make("tip");
        manager->tsBlocker = make("blocker");
        manager->tsMoveEpisode = make("move");
        manager->tsWhiteBg = make("white");
    }

    /// What was logged, but the warnings of sounds, which have no templates here.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const std::string& p : problems())
            if (p.find("sound") == std::string::npos) faults.push_back(p);
        return faults;
    }

    std::vector<std::string> journal;
    SceneTransitionManagerRenew* manager = nullptr;
};

TEST_F(SceneTransitionManagerRenewTest, ALobbyToPuzzleMoveCoversInOrderTellsTheRootsAndUncoversInReverse) {
    // 29 is the highest level that still shows the tip, so both the curtain and the tip take part.
    UserData::Instance().commonData().level = 29;
    RecordEffects();
    manager->ChangeScene(SceneType::E_INGAME);
    EXPECT_TRUE(manager->IsShow());
    Advance(1.0);
    // The lobby ends and the puzzle gets ready after the tip has begun to hide but before it is
    // hidden, while the curtain still covers everything. The puzzle starts only once the curtain
    // is gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"show full", "shown full", "show tip", "shown tip", "hide tip", "lobby end", "ingame ready",
                                                 "hidden tip", "hide full", "hidden full", "ingame start"}));
    EXPECT_FALSE(manager->IsShow());
    EXPECT_EQ(manager->currentSceneType(), SceneType::E_INGAME);
    EXPECT_EQ(manager->prevSceneType(), SceneType::E_LOBBY);
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(SceneTransitionManagerRenewTest, TheTipShowsBelowTheTipLevelOnlyAndTheBackMoveHasTheCurtainAlone) {
    struct Case {
        int level;
        bool tip;
    };
    // 29 and 30 sit on either side of the limit; 1 and 80 show that nothing else changes further
    // out.
    for (const Case c : {Case{1, true}, Case{29, true}, Case{30, false}, Case{80, false}}) {
        SCOPED_TRACE(c.level);
        UserData::Instance().commonData().level = c.level;
        EXPECT_EQ(TransitionFullScreen::GetAniName(true), c.tip ? "FX_IngameLoading_In_Tip" : "FX_IngameLoading_Logo_In");
        EXPECT_EQ(TransitionFullScreen::GetAniName(false), c.tip ? "FX_IngameLoading_Out_Tip" : "FX_IngameLoading_Logo_Out");
        SceneTransitionBase* toPuzzle = manager->GetTransitionMap(SceneTransitionType::E_LOBBY_TO_INGAME);
        // The transition object is kept from case to case, so its effect list must be built again
        // after each change of level.
        toPuzzle->ApplyEffectList();
        const size_t expected = c.tip ? 2 : 1;
        EXPECT_EQ(toPuzzle->effectList().size(), expected);
        // The way back has the same single effect at every level tested, with no tip even at level
        // 1.
        EXPECT_EQ(manager->GetTransitionMap(SceneTransitionType::E_INGAME_TO_LOBBY)->effectList(),
                  std::vector<TransitionEffectType>{TransitionEffectType::E_FULL_SCREEN});
    }
    EXPECT_EQ(manager->GetTransitionMap(SceneTransitionType::E_LOBBY_TO_INGAME), manager->GetTransitionMap(SceneTransitionType::E_LOBBY_TO_INGAME))
        << "one object per type, kept";
}

TEST_F(SceneTransitionManagerRenewTest, AMoveToTheCurrentSceneLogsAndStartsItBeforeEndingAndReadyingIt) {
    RecordEffects();
    manager->ChangeScene(SceneType::E_LOBBY);
    // Checked without advancing a frame: all three calls happen inside ChangeScene, and no effect
    // line appears among them.
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby start", "lobby end", "lobby ready"}));
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("SceneTransitionManagerRenew"), std::string::npos);
    EXPECT_FALSE(manager->IsShow());
}

TEST_F(SceneTransitionManagerRenewTest, OverlaysShowAndHideWithoutAMoveOrTheRoots) {
    RecordEffects();
    for (const SceneType overlay : {SceneType::E_MOVE_EPISODE, SceneType::E_WHITE_BG}) {
        // Each overlay is compared with a complete journal, so the lines of the one before must
        // go.
        journal.clear();
        // The second argument shows the overlay when true and hides it when false; half a second
        // is ample for three frames either way.
        manager->ChangeScene(overlay, true);
        Advance(0.5);
        EXPECT_TRUE(manager->IsShow()) << "an overlay stays up until hidden";
        EXPECT_EQ(manager->isMoveEpisodeShown(), overlay == SceneType::E_MOVE_EPISODE);
        manager->ChangeScene(overlay, false);
        Advance(0.5);
        EXPECT_FALSE(manager->IsShow());
        EXPECT_FALSE(manager->isMoveEpisodeShown());
        const std::string label = overlay == SceneType::E_MOVE_EPISODE ? "move" : "white";
        EXPECT_EQ(journal, (std::vector<std::string>{"show " + label, "shown " + label, "hide " + label, "hidden " + label}));
        // An overlay is not a move, so the current scene is still the lobby.
        EXPECT_EQ(manager->currentSceneType(), SceneType::E_LOBBY);
    }
}

TEST_F(SceneTransitionManagerRenewTest, AHideDuringTheOpenStopsItAtOnceAndClosesTheWholeListInReverse) {
    UserData::Instance().commonData().level = 5;
    RecordEffects();
    SceneTransitionBase* toPuzzle = manager->GetTransitionMap(SceneTransitionType::E_LOBBY_TO_INGAME);
    toPuzzle->Show(false);
    // One frame in, the curtain's three-frame show is still running and the tip has not begun.
    AdvanceFrames(1);
    toPuzzle->Hide(false);
    Advance(1.0);
    // The line for the curtain being fully shown is missing because its show was cut off. The tip
    // is hidden first although it never appeared, since closing walks the whole list backwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"show full", "hide tip", "hidden tip", "hide full", "hidden full"}));
    EXPECT_FALSE(manager->IsShow());
}

TEST_F(SceneTransitionManagerRenewTest, TheBuiltEffectsCarryARealMoveThereAndBack) {
    UserData::Instance().commonData().level = 3;
    manager->ChangeScene(SceneType::E_INGAME);
    // The recorders are not installed here, so the time is that of the built effects: still
    // covered after 0.2 seconds, clear after three more.
    Advance(0.2);
    EXPECT_TRUE(manager->IsShow()) << "the curtain takes its time";
    Advance(3.0);
    EXPECT_FALSE(manager->IsShow());
    manager->ChangeScene(SceneType::E_LOBBY);
    Advance(3.0);
    EXPECT_FALSE(manager->IsShow());
    // In both directions the old root ends, the new one gets ready, and it starts last.
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby end", "ingame ready", "ingame start", "ingame end", "lobby ready", "lobby start"}));
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(SceneTransitionManagerRenewTest, TheLastTwoTipsWaitForLevelTwenty) {
    rt::GameObject* host = rt::GameObject::Create("TipHost");
    auto* tooltip = host->AddComponent<TransitionLoadingTooltip>();
    tooltip->target = rt::GameObject::Create("Icon", host->transform());
    // Builds a fresh set of n tips, destroying the previous case's objects before dropping their
    // handles.
    const auto tips = [&](int n) {
        for (auto& tip : tooltip->listTips) rt::Destroy(tip.Get());
        tooltip->listTips.clear();
        for (int i = 0; i < n; ++i) tooltip->listTips.emplace_back(rt::GameObject::Create("Tip_" + std::to_string(i), host->transform()));
    };
    struct Case {
        int level, tips, highest;
    };
    // With six tips, a level under 20 holds back indices 4 and 5, so 3 is the highest, and level
    // 20 opens up 5. With only two tips nothing is held back, even at level 5, as otherwise none
    // would remain.
    for (const Case c : {Case{5, 6, 3}, Case{19, 6, 3}, Case{20, 6, 5}, Case{5, 2, 1}, Case{25, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.tips << " tips");
        UserData::Instance().commonData().level = c.level;
        tips(c.tips);
        int highest = -1;
        // The index can differ from show to show, so the highest is gathered over 60 rounds: it
        // has to reach the expected top and must not pass it.
        for (int i = 0; i < 60; ++i) {
            tooltip->StartRoutine(tooltip->Show());
            Advance(0.7);
            highest = std::max(highest, tooltip->currentIndex());
            const int shown = static_cast<int>(std::count_if(tooltip->listTips.begin(), tooltip->listTips.end(),
                                                             [](const rt::Handle<rt::GameObject>& t) { return t->activeSelf(); }));
            // The tip picked last time must be switched off when another is shown.
            EXPECT_EQ(shown, 1);
            tooltip->StartRoutine(tooltip->Hide());
            Advance(0.4);
        }
        EXPECT_EQ(highest, c.highest);
    }
}

}  // namespace
