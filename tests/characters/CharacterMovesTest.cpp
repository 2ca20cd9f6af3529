// The character's animation states, the dress room's turning by drags, taps and held buttons,
// and the portraits' faces.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/Character2DFace.h"
#include "characters/Character2DFaceMe.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterDragger.h"
#include "characters/CharacterRotateButton.h"
#include "runtime/animation/Animator.h"

namespace {

using Brimlet::CharacterAnimation;
using AnimState = Brimlet::CharacterAnimation::E_State;

// Drives the character's animation component, the dress room's dragger and its rotate buttons, and
// the two portrait kinds, then reads the result from the animator, the body's rotation or the
// active face layers. Pointer events are made by hand and passed straight to the handlers, so no
// hit testing is involved. Turning is measured as a signed yaw: left adds seven degrees and right
// takes seven off. Frames are advanced between steps, since double taps and held buttons depend on
// time.
class CharacterMovesTest : public brimtest::CharacterFixture {
protected:
    rt::Animator& Animator() { return *Character().charAnimation->animator; }
    Brimlet::CharacterDragger& Dragger() { return *Character()._characterDragger; }
    /// The turn about the up axis, in (-180, 180].
    float Yaw() {
        // Angles past 180 are folded to negative ones, so one step right from zero reads as 353 -
        // 360 = -7 and can be compared with the left turns directly.
        const float y = Character().transCharacterDefault->rotation().EulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    // Fills in the position only; the other event fields keep their defaults.
    static rt::PointerEvent At(float x, float y) {
        rt::PointerEvent e;
        e.position = {x, y};
        return e;
    }
};

TEST_F(CharacterMovesTest, StatesPlayTheirAnimatorStatesAndTheTwoWithoutOneLeaveTheAnimator) {
    CharacterAnimation& animation = *Character().charAnimation;
    animation.Play(AnimState::HAND_UP, false);
    AdvanceFrames(1);
    EXPECT_EQ(Animator().GetCurrentState(0).name, "HandUp_A");
    // Both states are recorded in eState, but the animator has to stay in the HandUp_A started
    // above. The loop relies on that earlier state still playing.
    for (AnimState state : {AnimState::TABLET, AnimState::NONE}) {
        animation.Play(state, false);
        AdvanceFrames(1);
        EXPECT_EQ(animation.eState(), state);
        EXPECT_EQ(Animator().GetCurrentState(0).name, "HandUp_A");
    }
    // Checks only that the animator has a state under each mapped name; nothing is played here.
    for (AnimState state : {AnimState::IDLE, AnimState::CLAPPING, AnimState::SPEAKING, AnimState::SPEAKING_END, AnimState::CHECK_THE_LOOK, AnimState::SURPRISE,
                        AnimState::CHEER_UP, AnimState::MODEL_POSE, AnimState::DISAPPOINTED})
        EXPECT_TRUE(Animator().HasState(CharacterAnimation::GetAnimationName(state))) << static_cast<int>(state);
    animation.Play(AnimState::CLAPPING, true);
    Advance(1.2);
    EXPECT_EQ(Animator().GetCurrentState(0).name, "Idle_A") << "back to idle once played";
}

// The size of a drag doesn't matter, only its direction from the previous event. The yaw runs 7
// after the left move, 0 after the right one and -7 after the vertical one.
TEST_F(CharacterMovesTest, EveryDragEventTurnsBySevenDegreesTowardsTheDrag) {
    Brimlet::CharacterDragger& dragger = Dragger();
    dragger.OnBeginDrag(At(500, 500));
    dragger.OnDrag(At(400, 500));  // left
    EXPECT_NEAR(Yaw(), 7, 0.01f);
    dragger.OnDrag(At(900, 480));  // right, however far
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    dragger.OnDrag(At(900, 700));  // straight up: right
    EXPECT_NEAR(Yaw(), -7, 0.01f);
    dragger.OnEndDrag(At(900, 700));

    dragger.SetEnableDrag(false);
    EXPECT_FALSE(dragger.charRotateL->gameObject()->activeSelf());
    // If dragging were still on, this move left from 900 to 100 would bring the yaw back to 0, and
    // the call below would add 7 more.
    dragger.OnDrag(At(100, 700));
    dragger.RotateToLeft();
    EXPECT_NEAR(Yaw(), -7, 0.01f) << "disabled: nothing turns";
}

// Two left turns give 14 degrees, and two taps three frames apart bring that back to 0. The second
// tap uses up the pair, so a third shortly after must not pair with it and the new 7 degrees stay.
TEST_F(CharacterMovesTest, ADoubleTapTurnsBackAndAThirdTapCountsAsAFirst) {
    Character().ShowDressRoom();
    AdvanceFrames(2);
    Brimlet::CharacterDragger& dragger = Dragger();
    dragger.RotateToLeft();
    dragger.RotateToLeft();
    dragger.OnPointerClick(At(0, 0));
    AdvanceFrames(3);
    dragger.OnPointerClick(At(0, 0));
    Advance(0.25);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    dragger.RotateToLeft();
    dragger.OnPointerClick(At(0, 0));  // the third: a first tap again
    Advance(0.25);
    EXPECT_NEAR(Yaw(), 7, 0.01f);
    // Lets the third tap grow too old, so the next one counts as a first tap and only the 0.35
    // second gap is tested.
    Advance(0.5);
    dragger.OnPointerClick(At(0, 0));
    Advance(0.35);
    dragger.OnPointerClick(At(0, 0));  // too late for a double tap
    Advance(0.25);
    EXPECT_NEAR(Yaw(), 7, 0.01f);
}

// Three held frames give 3 x -7 = -21. The press adds no step of its own, or the result would be
// -28, and the three frames after the release add none either.
TEST_F(CharacterMovesTest, AHeldButtonTurnsEveryFrame) {
    Character().ShowDressRoom();
    AdvanceFrames(2);
    Brimlet::CharacterRotateButton& right = *Dragger().charRotateR;
    right.OnPointerDown(At(0, 0));
    AdvanceFrames(3);
    right.OnPointerUp(At(0, 0));
    AdvanceFrames(3);
    EXPECT_NEAR(Yaw(), -21, 0.01f);
}

TEST_F(CharacterMovesTest, FacesShowOneLayerAndTheSilhouetteStopsTheAnimator) {
    auto* face = engine().assets().Instantiate("330001", canvas)->GetComponent<Brimlet::Character2DFace>();
    ASSERT_NE(face, nullptr);
    // The silhouette is a still layer, so the animator is switched off with it; the next ordinary
    // face has to switch it on again before its "Face" number can take effect.
    face->SetFace("BLACK");
    EXPECT_TRUE(face->goBlack->activeSelf());
    EXPECT_FALSE(face->animator->enabled());
    face->SetFace("GOOD");
    EXPECT_TRUE(face->goGood->activeSelf());
    EXPECT_FALSE(face->goBlack->activeSelf());
    EXPECT_TRUE(face->animator->enabled());
    EXPECT_EQ(face->animator->GetInteger("Face"), 1);

    auto* me = engine().assets().Instantiate("Me", canvas)->GetComponent<Brimlet::Character2DFaceMe>();
    ASSERT_NE(me, nullptr);
    me->SetFace("SURPRISE");
    EXPECT_TRUE(me->goSurprise->activeSelf());
    EXPECT_EQ(me->animator->GetInteger("Face"), 4);
    me->SetFace("IDLE");
    EXPECT_FALSE(me->goSurprise->activeSelf());
    EXPECT_TRUE(me->goIdle->activeSelf());
}

}  // namespace
