// A clothes task's steps: scripts around the wear or the choice for a new task, the choice alone
// for a change, and one completion.
#include "characters/CharacterTask.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterDragger.h"
#include "characters/ScriptUI.h"
#include "episode/ChoiceTaskUI.h"
#include "lobby/Lobby.h"

namespace {

using Brimlet::CharacterTask;
using State = Brimlet::StructureTask::E_State;

// Runs clothes tasks from ExecuteTask to completion and checks what is on screen at each step. A
// new task goes through its script before, the wear or the choice, a short show of the installed
// look, its script after and then onComplete, while a change goes straight to the choice. The
// steps are queued and time-driven, so the tests advance by fixed amounts and skip scripts by
// pressing the button. The task in progress is read from User().currentOngoingTask.
class CharacterTaskTest : public brimtest::CharacterFixture {
protected:
    // The character is created before the script interface, and thirty frames then let both start
    // up before a test begins a task.
    void SetUp() override {
        CharacterFixture::SetUp();
        Character();
        script = engine().assets().Instantiate(Brimlet::kScriptUITemplate, canvas)->GetComponent<Brimlet::ScriptUI>();
        AdvanceFrames(30);
    }
    // Set again in each SetUp from the instance on the canvas; the tests use it to see whether
    // lines are playing and to skip them.
    Brimlet::ScriptUI* script = nullptr;
};

TEST_F(CharacterTaskTest, ANewOneOptionTaskWearsOptionOneBetweenItsScriptsAndCompletesOnce) {
    User().commonData().highestEpisode = 1;
    // 001_03: Shoes, one option, its script before is "NONE" and it has none after.
    int completed = 0;
    // The -1 means that no option is chosen yet. With a single option there is nothing to ask, so
    // the task picks number 1 itself, as the check on selectNumber shows.
    Character().ExecuteTask("001_03", -1, State::PROGRESSIVE);
    CharacterTask& task = *Character().characterTask;
    // Set after ExecuteTask, which works because the task doesn't complete within that call. It
    // replaces the task's own callback, so only the count is seen.
    task.onComplete = [&] { ++completed; };
    EXPECT_FALSE(script->isPlaying());
    Advance(0.6);
    EXPECT_EQ(User().currentOngoingTask.selectNumber, 1);
    ASSERT_NE(Character().clothesInstance(), nullptr);
    EXPECT_TRUE(Active(Character().clothesInstance()->transform(), "Shoes/1"));
    EXPECT_FALSE(Character()._characterDragger->isEnabled()) << "the installed look is shown without dragging";
    EXPECT_EQ(completed, 0);
    // Together with the 0.6 seconds above this makes 4.2 seconds, enough for the wear and the show
    // of the look to end.
    Advance(3.6);
    EXPECT_EQ(completed, 1);
    task.CheckSequenceQueue();
    EXPECT_EQ(completed, 1) << "a second empty check calls nothing";
}

TEST_F(CharacterTaskTest, ANewTaskPlaysItsScriptsAndAChangeOnlyItsChoice) {
    // 001_02: Top, three options, lines before and after.
    Character().ExecuteTask("001_02", -1, State::PROGRESSIVE);
    ASSERT_TRUE(script->isPlaying());
    EXPECT_EQ(script->eType(), Brimlet::ScriptUI::E_Type::BEFORE_TASK);
    // One press ends the whole script before the task, though the table gives it a single line
    // here; the queue then moves on to the choice.
    EXPECT_TRUE(Press(script->buttonSkip));
    EXPECT_FALSE(script->isPlaying());
    Advance(0.6);
    EXPECT_EQ(User().currentOngoingTask.id, "001_02");
    EXPECT_FALSE(script->isPlaying()) << "the choice is open";

    // Calls the task directly with an empty callback, so the state alone decides that the script
    // before is left out.
    Character().characterTask->Execute("001_02", State::CHANGE, [] {});
    EXPECT_FALSE(script->isPlaying()) << "a change has no script before";
}

TEST_F(CharacterTaskTest, TheClothesChoicePreviewsOnTheCharacterThenInstallsOrPutsTheDoneItemBack) {
    User().commonData().highestEpisode = 1;
    // The choice interface is reached through the Lobby singleton, so a bare Lobby has to exist
    // and hold it before the task gets to its choice step.
    rt::GameObject::Create("Lobby")->AddComponent<Brimlet::Lobby>();
    Brimlet::ChoiceTaskUI* choice = Brimlet::BuildChoiceTaskUI(canvas);
    Brimlet::Lobby::Instance()->choiceTaskUI = choice;
    // Options count from 1 and the array from 0, so option 1 reads item 0. An option past the end
    // throws from at() instead of reading outside the array.
    const auto shown = [&](int option) { return choice->arrChoiceItem.at(static_cast<size_t>(option - 1))->gameObject()->activeSelf(); };
    // Looks up the clothes instance on each call, so it stays right if the clothes are replaced.
    // It doesn't check for null, hence the assertion before its first use.
    const auto top = [&](const char* item) { return Active(Character().clothesInstance()->transform(), item); };

    // 001_02: Top, three options.
    Character().ExecuteTask("001_02", -1, State::PROGRESSIVE);
    EXPECT_TRUE(Press(script->buttonSkip));
    Advance(0.6);
    choice->Show();
    EXPECT_TRUE(shown(1) && shown(2) && shown(3));
    EXPECT_FALSE(shown(4));
    EXPECT_FALSE(choice->buttonCancel->gameObject()->activeSelf()) << "a first run cannot be cancelled";
    choice->OnSelectMenu(2);
    Advance(0.2);
    ASSERT_NE(Character().clothesInstance(), nullptr);
    EXPECT_TRUE(top("Top/2"));
    EXPECT_EQ(User().currentOngoingTask.selectNumber, 2);
    EXPECT_EQ(Character().charAnimation->eState(), Brimlet::CharacterAnimation::E_State::MODEL_POSE);
    EXPECT_TRUE(Press(choice->buttonApply));
    EXPECT_EQ(Character().charAnimation->eState(), Brimlet::CharacterAnimation::E_State::CHECK_THE_LOOK) << "the install show";
    Advance(3.6);
    EXPECT_EQ(script->eType(), Brimlet::ScriptUI::E_Type::AFTER_TASK);

    // A change of the done task: another item is tried on, then cancelled.
    EXPECT_TRUE(Press(script->buttonSkip));
    // Records option 2 as the done choice. That record is what the cancel below goes back to,
    // after option 3 was tried on.
    Done(1, "001_02", 2);
    Character().ExecuteTask("001_02", 2, State::CHANGE);
    Advance(0.6);
    choice->Show();
    EXPECT_TRUE(choice->buttonCancel->gameObject()->activeSelf());
    choice->OnSelectMenu(3);
    Advance(0.2);
    EXPECT_TRUE(top("Top/3"));
    EXPECT_TRUE(Press(choice->buttonCancel));
    Advance(0.2);
    EXPECT_TRUE(top("Top/2"));
    EXPECT_FALSE(top("Top/3"));
    EXPECT_TRUE(User().currentOngoingTask.id.empty()) << "the cancelled change leaves no ongoing task";
}

}  // namespace
