// The level-start popup's offer of two extra start moves for a rewarded ad, and its mark once
// the ad was watched. The pending reward is the game state's extraMove.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
}  // namespace rt

namespace Brimlet {

class ADButtonInStart : public rt::Component {
public:
    // Called in this order, on the main thread.
    /// Finds the button and the mark and subscribes the button.
    void Awake() override;
    /// The offer when the ad rules allow it, else neither and no pending reward.
    void OnEnable() override;

    void OnClickAdMove();
    /// The ad's reward: two moves pending for the next level started.
    void OnWatchAd();

    rt::Handle<rt::Button> _buttonAdMove;
    rt::Handle<rt::GameObject> _goCheckAdMove;
};

}  // namespace Brimlet
