// The dress room: opening it from the wear position or from the house, taking the clothes off,
// changing a worn item from its pin, and putting the old item back after a cancelled choice.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterDragger.h"
#include "characters/CharacterTask.h"
#include "characters/ScriptUI.h"

namespace {

using Way = Brimlet::E_VestoraWay;
using State = Brimlet::StructureTask::E_State;

// Opens and closes the dress room on a live character and follows its position, pins, clothes and
// ongoing task. Taking clothes off, changing an item from its pin and cancelling all end with the
// pins shown again, which the tests use as the sign that the room is free for the next action.
// Moves and waits run over time, so checks are placed just before and just after a change is due.
// The clothes are worn before the room opens where a test needs an outfit or a pin.
class DressRoomTest : public brimtest::CharacterFixture {
protected:
    float Y() { return Character().transCharacterDefault->localPosition().y; }
    bool PinsShown() { return Character().pinContainer->gameObject()->activeSelf(); }
};

TEST_F(DressRoomTest, OpeningFromTheWearPositionMovesDownAndFromTheHouseSnaps) {
    Character().MoveToWearPosition();
    Advance(0.3);
    EXPECT_NEAR(Y(), Brimlet::CharacterManager::POSITION_Y, 1e-4f);
    Character().ShowDressRoom();
    // Six frames fall inside the move: the height has not reached 0 yet, which tells a glide from
    // a snap. The 0.3 seconds below let it finish.
    AdvanceFrames(6);
    EXPECT_GT(Y(), 0.01f) << "on its way down";
    Advance(0.3);
    EXPECT_NEAR(Y(), 0, 1e-4f);
    EXPECT_TRUE(Character().isDressRoom());

    Character().HideDressRoom();
    // Away from the middle on each axis, unlike the wear position. The checks follow ShowDressRoom
    // with no frame between, so the jump has to happen inside that call.
    Character().transCharacterDefault->SetLocalPosition({4, 0.5f, 2});  // at the house's marker
    Character().ShowDressRoom();
    EXPECT_NEAR(Character().transCharacterDefault->localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(Y(), 0, 1e-4f);
}

// The two waits are bracketed by the advances: clothes still on at 0.9 seconds, off at 1.1, and
// pins back by 2.1. In between, the pins stay hidden and dragging is off, so no other change can
// start.
TEST_F(DressRoomTest, TakingTheClothesOffWaitsThenShowsTheTowelAndCompletes) {
    ASSERT_TRUE(Await(Character().WearClothes(1, Way::Top, 1)));
    Character().ShowDressRoom();
    Character().UnwearClothes("001_05");
    EXPECT_FALSE(PinsShown());
    EXPECT_FALSE(Character()._characterDragger->isEnabled());
    Advance(0.9);
    EXPECT_NE(Character().clothesInstance(), nullptr) << "the first wait";
    Advance(0.2);
    EXPECT_EQ(Character().clothesInstance(), nullptr);
    EXPECT_TRUE(Character().goTowel->activeSelf());
    EXPECT_TRUE(Character()._goSlipper->activeSelf());
    EXPECT_EQ(User().currentOngoingTask.id, "001_05");
    // Taking clothes off has no option to choose, so the ongoing task keeps -1.
    EXPECT_EQ(User().currentOngoingTask.selectNumber, -1);
    EXPECT_FALSE(PinsShown());
    Advance(1.0);
    EXPECT_TRUE(PinsShown()) << "completed after the second wait";
}

TEST_F(DressRoomTest, APinChangesItsDoneTaskAndACancelPutsTheOldItemBack) {
    // A pin appears only for a done task, so this record must exist before SetInitClothes dresses
    // the outfit and fills the pins.
    Done(1, "001_02", 2);
    ASSERT_TRUE(Await(Character().SetInitClothes()));
    Character().ShowDressRoom();
    ASSERT_EQ(Character().pinContainer->pins().size(), 1u);
    auto* script = engine().assets().Instantiate(Brimlet::kScriptUITemplate, canvas)->GetComponent<Brimlet::ScriptUI>();
    AdvanceFrames(30);

    // The pin buttons start at the Hat slot, so a slot's index is its enum value minus Hat's; Hat
    // itself is button 0.
    ASSERT_TRUE(Press(Character().pinContainer->arrButton[static_cast<int>(Way::Top) - static_cast<int>(Way::Hat)]));
    EXPECT_EQ(User().currentOngoingTask.id, "001_02");
    EXPECT_EQ(User().currentOngoingTask.selectNumber, 2);
    EXPECT_EQ(Character().characterTask->eState, State::CHANGE);
    EXPECT_FALSE(script->isPlaying()) << "a change has no script";
    EXPECT_FALSE(PinsShown());

    // The preview of another item, then a cancel.
    ASSERT_TRUE(Await(Character().WearClothes(1, Way::Top, 3)));
    Character().WearCancel("001_02");
    // A few frames are enough here, since episode 1's clothes are already loaded and only the
    // shown item changes.
    AdvanceFrames(3);
    EXPECT_TRUE(Active(Character().clothesInstance()->transform(), "Top/2"));
    EXPECT_FALSE(Active(Character().clothesInstance()->transform(), "Top/3"));
    EXPECT_FALSE(User().currentOngoingTask.IsExist());
    EXPECT_TRUE(PinsShown());
}

TEST_F(DressRoomTest, TheCompleteEffectShowsTheStageUntilItsAnimationEnds) {
    // Moved aside first, so that the x of 0 checked below proves the effect puts the character
    // back at its start position.
    Character().transCharacterDefault->SetLocalPosition({3, 0, 0});
    Character().StartRoutine(Character().ShowCompleteEffect());
    Advance(0.5);
    EXPECT_TRUE(Character().goStage->activeSelf());
    EXPECT_NEAR(Character().transCharacterDefault->localPosition().x, 0, 1e-4f) << "at its start position";
    EXPECT_EQ(Character().charAnimation->eState(), Brimlet::CharacterAnimation::E_State::HAND_UP);
    // By two seconds in all the animation has ended, and the stage must be hidden again without a
    // further call.
    Advance(1.5);
    EXPECT_FALSE(Character().goStage->activeSelf());
}

}  // namespace
