// The piggy bank's collecting effect on the puzzle interface at the end of a won level: the
// level's jewels go into the bank, the animation shows how full it was and becomes, and the label
// counts up to the new total.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Animator;
class Text;
}  // namespace rt

class UIPiggyBankCollectingEffect : public rt::Component {
public:
    static constexpr const char* AnimationNameEmpty = "FX_PiggyBankIngameA";
    static constexpr const char* AnimationNameSkinny = "FX_PiggyBankIngameB";
    static constexpr const char* AnimationNameFat = "FX_PiggyBankIngameC";
    static constexpr const char* AnimationNameFull = "FX_PiggyBankIngameD";
    /// Seconds before the label starts counting.
    static constexpr float kCountDelay = 0.8f;

    // Called in this order, on the main thread.
    /// Finds the animator and label under the object when they are not set, and hides the effect.
    void Awake() override;

    /// Adds the level's jewels to the bank, plays the animation of its fill and counts the
    /// label; `onComplete` follows the animation.
    void Show(std::function<void()> onComplete);
    /// The animation for the jewels before and after the level and the step's maximum.
    static const char* ChooseAnimation(int start, int target, int max);

    rt::Handle<rt::Animator> _animator;
    rt::Handle<rt::Text> txtJewelCount;

private:
    void SetEffectActive(bool active);
    void OnComplete();

    std::function<void()> _onComplete;
};
