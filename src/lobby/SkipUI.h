// The skip button's layer: one press per showing runs the episode's completion replay fast.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"

namespace rt {
class Button;
}

namespace Brimlet {

class SkipUI : public DisplayMonoBehaviour {
public:
    /// The time scale of a skipped replay; the episode puts it back to 1.
    static constexpr float kSkipTimeScale = 50;

    rt::Handle<rt::Button> button;

    void BrimAwake() override;
    /// Each showing enables the button again.
    void OnEnable() override;
    void OnClickSkip();
};

}  // namespace Brimlet
