// The runtime's own waits on animations, for routines: each ends when what it waits for
// completes, or when it can never complete (the animation was replaced or stopped, the object
// was disabled or destroyed, or the name does not exist, which is logged).
//
//   co_await WaitForState(animator, "POP");
#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {

class Animator;
class ParticleSystem;
class SkeletonAnimation;

/// Until the animator's state on `layer` has a normalized time above 1 while it is that state.
Routine WaitForState(Handle<Animator> animator, std::string state, int layer = 0);
/// Until track 0's non-looping animation completes; a looping one ends the wait only when it is
/// replaced or stopped.
Routine WaitForSkeleton(Handle<SkeletonAnimation> skeleton);
/// Until neither the system nor any of its child systems is alive.
Routine WaitForParticles(Handle<ParticleSystem> particles);

}  // namespace rt
