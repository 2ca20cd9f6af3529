/*
 * Runs the loading effects as routines that a caller waits on. The fading ones start a tween and
 * then wait for a time reckoned from `duration`; the curtain and the episode overlay's Hide poll a
 * flag each frame until the completion callback clears it. Handles are tested inside callbacks and
 * after such waits, because an object can go away while a routine is suspended. The player's level
 * picks the curtain's states and limits the tips, and the tip's Hide relies on the index its Show
 * stored.
 */
#include "ui/TransitionEffects.h"

#include <memory>
#include <utility>

#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/animation/Animator.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "sound/SoundManager.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

int PlayerLevel() { return UserData::Instance().commonData().level; }

void PlayLoadingSound(E_SFX sound) { SoundManager::Instance()->game().sfx().Play(sound); }

// The fade starts from the group's present alpha, so callers set the starting value first where it
// matters. Both callbacks hold a handle and test it on each call, since the group may be destroyed
// before the tween ends.
void FadeGroup(const rt::Handle<rt::CanvasGroup>& group, float alpha, float seconds) {
    if (!group) return;
    rt::Tweens::Fade([group] { return group ? group->alpha : 0.0f; },
                     [group](float a) {
                         if (group) group->alpha = a;
                     },
                     alpha, seconds)
        .SetTarget(group.Get());
}

void SetGroupAlpha(const rt::Handle<rt::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

void FadeImage(const rt::Handle<rt::Image>& image, rt::Color from, float alpha, float seconds) {
    if (!image) return;
    // Set before the tween starts, so an earlier fade that was cut short has no say in where this
    // one begins.
    image->color = from;
    rt::Tweens::Fade([image] { return image ? image->color : rt::Color{}; },
                     [image](rt::Color c) {
                         if (image) image->color = c;
                     },
                     alpha, seconds)
        .SetTarget(image.Get());
}

rt::Handle<rt::CanvasGroup> GroupOf(const rt::Handle<rt::GameObject>& go) {
    if (!go) return {};
    rt::CanvasGroup* group = go->GetComponent<rt::CanvasGroup>();
    return group ? group : go->AddComponent<rt::CanvasGroup>();
}

// The second piece of the name split at '_', or nothing.
std::string NameSuffix(const std::string& name) {
    // For "tip_03_b" this gives "03", for "tip_03" also "03", and for "tip" an empty string.
    const size_t first = name.find('_');
    if (first == std::string::npos) return {};
    const size_t second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

bool IsLoadingTipLevel() { return PlayerLevel() < GameConfig::option.LOADING_TOOLTIP_SHOW_LEVEL; }

// ---- blocker ----------------------------------------------------------------------------------

rt::Routine TransitionBlocker::Show() {
    FadeImage(target, {0, 0, 0, 0}, 1, duration);
    // The tween itself is not awaited; a wait of the same length stands in for it, and it also
    // runs when there is no image.
    co_await rt::WaitForSeconds{duration};
}

rt::Routine TransitionBlocker::Hide() {
    FadeImage(target, {0, 0, 0, 1}, 0, duration);
    co_await rt::WaitForSeconds{duration};
}

// ---- loading curtain --------------------------------------------------------------------------

std::string_view TransitionFullScreen::GetAniName(bool bShow) {
    if (IsLoadingTipLevel()) return bShow ? "FX_IngameLoading_In_Tip" : "FX_IngameLoading_Out_Tip";
    return bShow ? "FX_IngameLoading_Logo_In" : "FX_IngameLoading_Logo_Out";
}

rt::Routine TransitionFullScreen::Show() {
    // Set before the animation starts, so that a completion arriving at once is not overwritten
    // and the loop below can end.
    isPlaying = true;
    PlayLoadingSound(E_SFX::vm_sfx_loading_rolling);
    const rt::Handle<TransitionFullScreen> self(this);
    if (animator) {
        animator->gameObject()->SetActive(true);
        AnimationPlayer::PlayMecanim(animator.Get(), GetAniName(true), [self] {
            if (self) self->isPlaying = false;
        });
    } else {
        // Without an animator nothing else would clear the flag, and the loop would never end.
        isPlaying = false;
    }
    while (self && self->isPlaying) co_await rt::NextFrame{};
    co_await rt::NextFrame{};
}

rt::Routine TransitionFullScreen::Hide() {
    isPlaying = true;
    const rt::Handle<TransitionFullScreen> self(this);
    if (animator) {
        AnimationPlayer::PlayMecanim(animator.Get(), GetAniName(false), [self] {
            if (self) self->isPlaying = false;
        });
    } else {
        isPlaying = false;
    }
    while (self && self->isPlaying) co_await rt::NextFrame{};
    // The loop also ends when the component is gone, so it is tested again. The curtain's object
    // stays active until the out state has finished.
    if (self && self->animator) self->animator->gameObject()->SetActive(false);
    co_await rt::NextFrame{};
}

// ---- loading tip ------------------------------------------------------------------------------

void TransitionLoadingTooltip::Awake() { _cgIcon = GroupOf(target); }

rt::Routine TransitionLoadingTooltip::Show() {
    if (!_cgIcon) _cgIcon = GroupOf(target);
    const int n = static_cast<int>(listTips.size());
    // With 5 tips, a level below 20 draws from indices 0 to 2, and level 20 or more from 0 to 4;
    // with 2 tips or fewer none is held back.
    const int m = PlayerLevel() < 20 && n > 2 ? n - 2 : n;
    // Otherwise a tip without an animator would replay the one from the previous Show.
    _currentAnim.Reset();
    std::string suffix;
    if (m > 0) {
        _nCurrentIdx = rt::Random::Range(0, m);
        // Runs over all n tips, not just the m that can be drawn, so one left on by an earlier
        // Show is switched off too.
        for (int i = 0; i < n; ++i)
            if (listTips[static_cast<size_t>(i)]) listTips[static_cast<size_t>(i)]->SetActive(i == _nCurrentIdx);
        if (const rt::Handle<rt::GameObject>& tip = listTips[static_cast<size_t>(_nCurrentIdx)]) {
            _currentAnim = tip->GetComponent<rt::Animator>();
            suffix = NameSuffix(tip->name());
        }
    } else {
        Debug::LogError("TransitionLoadingTooltip: no tip to show");
        _nCurrentIdx = -1;
    }
    // Both go to zero before the target is activated, so neither appears at full strength ahead of
    // the fade.
    SetGroupAlpha(_cgIcon, 0);
    SetGroupAlpha(cgLoadingTxt, 0);
    if (target) target->SetActive(true);
    FadeGroup(_cgIcon, 1, duration);
    FadeGroup(cgLoadingTxt, 1, duration);
    PlayLoadingSound(E_SFX::kx_sfx_loading_signal);
    if (_currentAnim) {
        // Shared with the completion, which may come after this routine was stopped.
        const auto playing = std::make_shared<bool>(true);
        AnimationPlayer::PlayMecanim(_currentAnim.Get(), Format("tip_{0}", suffix), [playing] { *playing = false; });
        while (*playing) co_await rt::NextFrame{};
    } else {
        co_await rt::WaitForSeconds{duration};
    }
}

rt::Routine TransitionLoadingTooltip::Hide() {
    SetGroupAlpha(_cgIcon, 1);
    FadeGroup(_cgIcon, 0, duration / 2);
    FadeGroup(cgLoadingTxt, 0, duration / 2);
    co_await rt::WaitForSeconds{duration / 2};
    // The index is -1 when Show found no tip.
    if (_nCurrentIdx >= 0 && _nCurrentIdx < static_cast<int>(listTips.size()))
        if (const rt::Handle<rt::GameObject>& tip = listTips[static_cast<size_t>(_nCurrentIdx)]) tip->SetActive(false);
}

// ---- episode move and white background --------------------------------------------------------

rt::Routine TransitionMoveEpisode::Show() {
    isPlaying = true;
    // No completion is passed: the routine ends a frame later, while the in state may still be
    // playing. The state name is virtual, so the white background shares this code.
    if (animator) AnimationPlayer::PlayMecanim(animator.Get(), GetInAniName());
    co_await rt::NextFrame{};
}

rt::Routine TransitionMoveEpisode::Hide() {
    isPlaying = true;
    const rt::Handle<TransitionMoveEpisode> self(this);
    if (animator) {
        AnimationPlayer::PlayMecanim(animator.Get(), GetOutAniName(), [self] {
            if (self) self->isPlaying = false;
        });
    } else {
        isPlaying = false;
    }
    while (self && self->isPlaying) co_await rt::NextFrame{};
    co_await rt::NextFrame{};
}

// ---- the two effects no transition selects ----------------------------------------------------

void TransitionLoadingIcon::Awake() { _cgIcon = GroupOf(target); }

rt::Routine TransitionLoadingIcon::Show() {
    if (!_cgIcon) _cgIcon = GroupOf(target);
    SetGroupAlpha(_cgIcon, 0);
    if (target) target->SetActive(true);
    FadeGroup(_cgIcon, 1, duration);
    // Holds the icon for a second beyond the fade: 1.6 seconds at the default 0.6.
    co_await rt::WaitForSeconds{duration + 1.0f};
}

rt::Routine TransitionLoadingIcon::Hide() {
    SetGroupAlpha(_cgIcon, 1);
    FadeGroup(_cgIcon, 0, duration / 2);
    co_await rt::WaitForSeconds{duration / 2};
}

rt::Routine TransitionLoadingBlueprint::Show() {
    Debug::LogError("TransitionLoadingBlueprint: the blueprint loading effect is not in use");
    co_await rt::WaitForSeconds{duration};
}

rt::Routine TransitionLoadingBlueprint::Hide() {
    Debug::LogError("TransitionLoadingBlueprint: the blueprint loading effect is not in use");
    co_await rt::WaitForSeconds{duration / 2};
}

}  // namespace Brimlet
