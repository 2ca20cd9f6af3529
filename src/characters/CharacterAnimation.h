// Plays the lobby character's named animator states, and goes back to idle on request.
#pragma once

#include <string_view>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Animator;
}

namespace Brimlet {

class CharacterAnimation : public rt::Component {
public:
    enum class E_State {
        NONE = 0,
        IDLE = 1,
        CLAPPING = 2,
        HAND_UP = 3,
        TABLET = 4,
        SPEAKING = 5,
        SPEAKING_END = 6,
        CHECK_THE_LOOK = 7,
        SURPRISE = 8,
        CHEER_UP = 9,
        MODEL_POSE = 10,
        DISAPPOINTED = 11,
    };

    /// The character's animator, set in the scene.
    rt::Handle<rt::Animator> animator;

    /// Records the state and plays its animator state from the start on layer 0; a state without
    /// one (NONE, TABLET) plays nothing. With `bReturnToIdle`, idle follows once it has played.
    void Play(E_State state, bool bReturnToIdle);
    /// Cross-fades to "Idle_A".
    void PlayIdle();
    /// The animator state of `state`; empty when it has none.
    static std::string_view GetAnimationName(E_State state);
    /// The last state asked for.
    E_State eState() const { return _eState; }

private:
    rt::Routine WaitThenIdle();

    E_State _eState = E_State::NONE;
    rt::RoutineHandle _returnToIdle;
};

}  // namespace Brimlet
