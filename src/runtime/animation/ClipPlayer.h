// Plays whole clips by name on its object, one at a time, with a test of whether a clip is
// still playing: the plain counterpart of the Animator for objects without states. Nothing
// plays until Play is called.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/animation/Animator.h"

namespace rt {

class ClipPlayer : public Animator {
public:
    ClipPlayer() { SetPlaysDefaultState(false); }

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    /// Plays the clip from its start; a name it does not have logs an error and returns false.
    bool Play(std::string_view clip);
    void Stop() { StopLayer(0); }
    /// True while the clip plays: a looping clip until stopped, another until its end.
    bool IsPlaying(std::string_view clip) const;
    bool IsPlaying() const;

private:
    std::shared_ptr<AnimatorController> clips_ = std::make_shared<AnimatorController>();
};

}  // namespace rt
