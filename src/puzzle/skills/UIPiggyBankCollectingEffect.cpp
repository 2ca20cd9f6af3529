/*
 * Credits the level's jewels to the bank and shows the change. Show takes the bank's count on both
 * sides of the credit, and that pair drives both the label's count and the choice of animation.
 * OnComplete ends the effect on either path, from the animation player or directly when the state
 * is missing, so a callback waiting on it is released both ways.
 */
#include "puzzle/skills/UIPiggyBankCollectingEffect.h"

#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Utility.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Text.h"
#include "userdata/UserData.h"

void UIPiggyBankCollectingEffect::Awake() {
    if (!_animator) _animator = gameObject()->GetComponentInChildren<rt::Animator>(true);
    if (!txtJewelCount) txtJewelCount = gameObject()->GetComponentInChildren<rt::Text>(true);
    SetEffectActive(false);
}

// The order of the tests decides: with a maximum of 100, 0 to 100 is Empty because the start is
// tested first, 40 to 70 is Skinny, 40 to 100 is Fat and 100 to 100 is Full.
const char* UIPiggyBankCollectingEffect::ChooseAnimation(int start, int target, int max) {
    if (start == 0) return AnimationNameEmpty;
    if (start >= max) return AnimationNameFull;
    return target < max ? AnimationNameSkinny : AnimationNameFat;
}

void UIPiggyBankCollectingEffect::Show(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    Brimlet::PiggyBankData& bank = Brimlet::UserData::Instance().PiggyBankData();
    const int start = bank.GetCurrentCollectedJewels();
    const int max = bank.CurrentSpec().maxJewel;
    // Must stay between the two reads; moved above the first, start would equal target and the
    // label would not count.
    bank.CallAfterLevelClear();
    const int target = bank.GetCurrentCollectedJewels();
    if (rt::Text* label = txtJewelCount.Get()) label->SetText(Brimlet::Utility::GetAnimateNumber(start, true));
    SetEffectActive(true);
    if (target != start) Brimlet::Utility::AnimateNumber(txtJewelCount, start, target, true, nullptr, kCountDelay);
    const char* animation = ChooseAnimation(start, target, max);
    rt::Animator* animator = _animator.Get();
    if (!animator || !animator->HasState(animation)) {
        // Waiting for an animation that cannot play would hold the level's finale for ever.
        Brimlet::Debug::LogWarning(std::string("UIPiggyBankCollectingEffect: no animation ") + animation + "; it ends at once");
        OnComplete();
        return;
    }
    // The animation can outlast this component, so the callback holds a handle; once the component
    // is gone, onComplete is not called.
    rt::Handle<UIPiggyBankCollectingEffect> self(this);
    Brimlet::AnimationPlayer::PlayAnimator(animator, animation, [self] {
        if (self) self->OnComplete();
    });
}

void UIPiggyBankCollectingEffect::SetEffectActive(bool active) {
    rt::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetEnabled(active);
    animator->gameObject()->SetActive(active);
}

void UIPiggyBankCollectingEffect::OnComplete() {
    SetEffectActive(false);
    // Emptied before the call, so a callback that calls Show again keeps the new callback it
    // stores.
    std::function<void()> callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback) callback();
}
