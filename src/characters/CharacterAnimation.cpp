/*
 * Starts an animator state and, when asked, runs a routine that watches layer 0 and then hands
 * over to the idle cross-fade. Play keeps the routine's handle, so a newer state can cancel the
 * wait that belongs to an older one.
 */
#include "characters/CharacterAnimation.h"

#include "foundation/AnimationPlayer.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"

namespace Brimlet {

namespace {
// The idle cross-fade lasts half of the state it fades from.
constexpr float kIdleFade = 0.5f;
}  // namespace

std::string_view CharacterAnimation::GetAnimationName(E_State state) {
    switch (state) {
        case E_State::IDLE: return "Idle_A";
        case E_State::CLAPPING: return "Clap_A";
        case E_State::HAND_UP: return "HandUp_A";
        case E_State::SPEAKING: return "Speaking_on";
        case E_State::SPEAKING_END: return "Speaking_end";
        case E_State::CHECK_THE_LOOK: return "CheckTheLook_A";
        case E_State::SURPRISE: return "Surprise_A";
        case E_State::CHEER_UP: return "CheerUp_A";
        case E_State::MODEL_POSE: return "ModelPose_A";
        case E_State::DISAPPOINTED: return "Disappointed_on";
        case E_State::NONE:
        case E_State::TABLET: break;
    }
    return {};
}

void CharacterAnimation::Play(E_State state, bool bReturnToIdle) {
    _eState = state;
    const std::string_view name = GetAnimationName(state);
    if (name.empty() || !animator) return;
    animator->SetEnabled(true);
    animator->Play(name, 0, 0);
    // A wait left from an earlier Play would otherwise cut this state short with its own return to
    // idle.
    StopRoutine(_returnToIdle);
    if (bReturnToIdle) _returnToIdle = StartRoutine(WaitThenIdle());
}

rt::Routine CharacterAnimation::WaitThenIdle() {
    // One frame passes first, because normalizedTime read at once could still belong to the state
    // before.
    co_await rt::NextFrame{};
    while (animator && animator->gameObject()->activeInHierarchy() && animator->GetCurrentState(0).normalizedTime <= 1)
        co_await rt::NextFrame{};
    PlayIdle();
}

void CharacterAnimation::PlayIdle() {
    if (!animator) return;
    animator->SetEnabled(true);
    const float length = animator->GetCurrentState(0).length;
    // A current state of length 2 gives 0.5 * 2 = 1; a length of 0 counts as 1 and gives 0.5.
    animator->CrossFade(GetAnimationName(E_State::IDLE), kIdleFade * (length > 0 ? length : 1), 0);
}

}  // namespace Brimlet
