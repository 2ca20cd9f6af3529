// The effects that cover a scene move or stand as an overlay: each shows and hides itself in a
// routine, and the scene transitions wait for one to end before starting the next.
#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

namespace Brimlet {

class TransitionComponentBase : public rt::Component {
public:
    /// Brings the effect on screen; ends when it stands.
    virtual rt::Routine Show() = 0;
    /// Takes the effect off screen; ends when it is gone.
    virtual rt::Routine Hide() = 0;
};

}  // namespace Brimlet
