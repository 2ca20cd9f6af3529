/*
 * Plays the house's short effects and the extra-move flight, each of which ends by hiding its
 * object. A house effect is first placed through the registered placeOverHouse hook, or at the raw
 * position when that fails, and is then hidden by a timed routine or by the end of its animation.
 * The extra move instead chains a delayed path tween, the caller's completion and a particle.
 * Since instances are reused, each start cancels the tween or routine of the previous use and
 * resets the scale before it begins.
 */
#include "ui/EffectRemoveTask.h"

#include <memory>
#include <string>
#include <utility>

#include "ui/TimedStates.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/RectTransform.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"

namespace Brimlet {
namespace {

// The registry's rectangle, the effect's parent: the projected point is local to it.
rt::RectTransform* EffectCanvas(rt::RectTransform* rect) {
    // Null for a missing rectangle, a missing parent or a parent that is not a RectTransform;
    // PlaceOverHousePoint then reports false.
    rt::Transform* parent = rect ? rect->parent() : nullptr;
    return parent ? dynamic_cast<rt::RectTransform*>(parent) : nullptr;
}

std::shared_ptr<const rt::AnimatorController> ToolController() {
    // Built on the first call and shared by each tool effect that has no animator of its own.
    static const std::shared_ptr<const rt::AnimatorController> controller =
        MakeTimedStates({EffectCleaningSet::StateName(CleaningSetType::E_Type::BROOM), EffectCleaningSet::StateName(CleaningSetType::E_Type::DUSTER),
                         EffectCleaningSet::StateName(CleaningSetType::E_Type::HAMMER), EffectCleaningSet::StateName(CleaningSetType::E_Type::SPONGE)},
                        EffectCleaningSet::kStateSeconds);
    return controller;
}

std::shared_ptr<const rt::AnimatorController> IconController() {
    static const std::shared_ptr<const rt::AnimatorController> controller =
        MakeTimedStates({EffectExtraMove::GetAnimName(EffectExtraMove::MOVE_2), EffectExtraMove::GetAnimName(EffectExtraMove::MOVE_3),
                         EffectExtraMove::GetAnimName(EffectExtraMove::MOVE_5)},
                        EffectExtraMove::kIconStateSeconds);
    return controller;
}

// A short sparkle burst where the icon lands.
rt::ParticleSettings ArrivalParticle() {
    rt::ParticleSettings settings;
    settings.duration = 0.1f;
    // With no continuous rate, the burst at the start is the only source of particles.
    settings.rateOverTime = 0;
    settings.bursts = {{0, 12}};
    settings.startLifetime = 0.4f;
    settings.startSpeed = 300;
    settings.startSize = 24;
    settings.sizeAtEnd = 0.2f;
    settings.colorAtEnd = {1, 1, 1, 0};
    return settings;
}

}  // namespace

bool PlaceOverHousePoint(rt::RectTransform* rect, rt::Vec3 vecWorld) {
    rt::RectTransform* canvas = EffectCanvas(rect);
    // The hook is an empty function until it is registered, and calling it then would throw, so it
    // is tested along with the rectangles.
    if (!rect || !canvas || !EffectRemoveTask::placeOverHouse) return false;
    return EffectRemoveTask::placeOverHouse(*rect, *canvas, vecWorld);
}

void EffectRemoveTask::BrimAwake() {
    EffectBase::BrimAwake();
    // A rectangle assigned beforehand is kept; otherwise the object's own transform is used, which
    // leaves rectTrans null when it is not a RectTransform.
    if (!rectTrans) rectTrans = dynamic_cast<rt::RectTransform*>(transform());
}

void EffectRemoveTask::SetData(rt::Vec3 position) {
    // With no house to project from, the point is taken as it is.
    if (!PlaceOverHousePoint(rectTrans.Get(), position)) SetPosition(position);
    HideLater();
}

void EffectRemoveTask::HideLater() {
    tween_.Kill();
    cachedTransform()->SetLocalScale(rt::Vec3::One());
    BrimSDK* sdk = BrimSDK::Instance();
    // A wait of an earlier use would hide this one too early.
    sdk->StopRoutine(_hide);
    // Run by BrimSDK rather than by the effect, and stopped through the same object, so _hide must
    // hold the newest wait.
    _hide = sdk->StartRoutine(HideAfter(rt::Handle<EffectRemoveTask>(this)));
}

rt::Routine EffectRemoveTask::HideAfter(rt::Handle<EffectRemoveTask> self) {
    co_await rt::WaitForSeconds{kShowSeconds};
    // The effect may have been destroyed during the wait, and the handle is then empty.
    if (self) self->Hide();
}

void EffectInstallTask::SetDataToWorld(rt::Vec3 position) {
    SetPosition(position);
    HideLater();
}

std::string_view EffectCleaningSet::StateName(CleaningSetType::E_Type eType) {
    switch (eType) {
        case CleaningSetType::E_Type::BROOM: return "FX_PropCleaningSet_Broom";
        case CleaningSetType::E_Type::DUSTER: return "FX_PropCleaningSet_Dusters";
        case CleaningSetType::E_Type::HAMMER: return "FX_PropCleaningSet_Hammer";
        case CleaningSetType::E_Type::SPONGE: return "FX_PropCleaningSet_Sponge";
    }
    // Reached by a value cast from an integer outside the enum; SetData takes the empty name as
    // "no animation".
    return {};
}

void EffectCleaningSet::BrimAwake() {
    EffectBase::BrimAwake();
    if (!_rectTrans) _rectTrans = dynamic_cast<rt::RectTransform*>(transform());
    if (!_aniCleaning) _aniCleaning = gameObject()->GetComponent<rt::Animator>();
    if (!_aniCleaning) {
        rt::Animator* animator = gameObject()->AddComponent<rt::Animator>();
        animator->SetController(ToolController());
        _aniCleaning = animator;
    }
}

void EffectCleaningSet::SetData(rt::Vec3 position, CleaningSetType::E_Type eType) {
    tween_.Kill();
    // Placement has to come before the facing below, which is read from the resulting local x.
    if (!PlaceOverHousePoint(_rectTrans.Get(), position)) SetPosition(position);
    // The tool faces inwards from its side of the screen.
    const float x = cachedTransform()->localPosition().x;
    // Mirrors the tool by the sign of x: at 320 the scale is 1, at -320 it is -1, and exactly 0
    // counts as the left side.
    cachedTransform()->SetLocalScale({x > 0 ? 1.0f : -1.0f, 1, 1});
    BrimSDK* sdk = BrimSDK::Instance();
    // Stopped before the check below, so that the end of an earlier play cannot hide this use,
    // whichever way it goes on.
    sdk->StopRoutine(_play);
    const std::string_view state = StateName(eType);
    if (state.empty() || !_aniCleaning) {
        Debug::LogWarning("A cleaning set of kind " + std::to_string(static_cast<int>(eType)) + " has no animation");
        // Without a state there is no end of animation to hide the effect, and an instance left
        // active would never count as free again.
        Hide();
        return;
    }
    const rt::Handle<EffectCleaningSet> self(this);
    _play = AnimationPlayer::PlayMecanim(_aniCleaning.Get(), state, [self] {
        if (self) self->Hide();
    });
}

void EffectExtraMove::BrimAwake() {
    EffectBase::BrimAwake();
    rt::Transform* root = transform();
    // Each part is settled in turn: an assigned one is kept, then a child of the expected name is
    // looked for, and only then is one made. The icon comes before its animator because the
    // animator sits on the icon's object.
    if (!goIconEff) {
        if (rt::Transform* icon = root->Find("IconEff")) goIconEff = icon->gameObject();
    }
    if (!goIconEff) {
        // A template without an icon gets a plain one for the icon's states.
        goIconEff = rt::GameObject::Create("IconEff", root);
    }
    if (!_aniIconEff) _aniIconEff = goIconEff->GetComponent<rt::Animator>();
    if (!_aniIconEff) {
        rt::Animator* animator = goIconEff->AddComponent<rt::Animator>();
        animator->SetController(IconController());
        _aniIconEff = animator;
    }
    if (!goCompleteEff) {
        if (rt::Transform* particle = root->Find("CompleteEff")) goCompleteEff = particle->gameObject();
    }
    if (!goCompleteEff) {
        rt::GameObject* particle = rt::GameObject::Create("CompleteEff", root);
        rt::ParticleSystem* ps = particle->AddComponent<rt::ParticleSystem>();
        ps->settings = ArrivalParticle();
        goCompleteEff = particle;
    }
    // Off until the icon arrives, whether the particle was found or made here.
    goCompleteEff->SetActive(false);
}

std::string_view EffectExtraMove::GetAnimName(int enumType) {
    switch (enumType) {
        case MOVE_2: return "move_2";
        case MOVE_3: return "move_3";
        case MOVE_5: return "move_5";
        default: return {};
    }
}

// Asked once for each flight, in SetData, so a target that moves later is not followed.
rt::Vec3 EffectExtraMove::MovesTarget() { return movesTarget ? movesTarget() : rt::Vec3{}; }

void EffectExtraMove::SetData(int enumType, std::function<void()> onComplete_) {
    tween_.Kill();
    _nKind = enumType;
    rt::Transform* t = cachedTransform();
    t->SetPosition({0, 0, 0});
    onComplete = std::move(onComplete_);
    // Sized on the first use and overwritten on later ones; the three points are start, middle and
    // end.
    if (_vecPath.empty()) _vecPath.resize(3);
    if (goIconEff) goIconEff->SetActive(true);
    if (goCompleteEff) goCompleteEff->SetActive(false);

    const rt::Vec3 origin{0, 0, 0};
    const rt::Vec3 target = MovesTarget();
    _vecPath[0] = origin;
    // The middle is the midpoint lowered by kPathDrop: for a target of (600, 400) it is (300, 200
    // - 250) = (300, -50), so the icon dips before it rises.
    _vecPath[1] = {(origin.x + target.x) / 2, (origin.y + target.y) / 2 - kPathDrop, 0};
    _vecPath[2] = target;

    if (goIconEff) goIconEff->transform()->SetLocalScale(rt::Vec3::One());
    t->SetLocalScale(rt::Vec3::One());
    const std::string_view state = GetAnimName(enumType);
    // A kind without a state name skips only the icon's animation; the flight and the completion
    // still happen.
    if (_aniIconEff && !state.empty()) _aniIconEff->Play(state);

    const rt::Handle<EffectExtraMove> self(this);
    // The icon waits at the origin through the delay and arrives after about 1.53 + 0.5 = 2.03 s.
    // InCubic starts slowly: halfway through the flight time it has covered 0.5 cubed, or an
    // eighth, of the path.
    tween_ = rt::Tweens::Path(t, _vecPath, kFlightSeconds, rt::PathOptions{10, false})
                 .SetEase(rt::Ease::InCubic)
                 .SetDelay(kDelaySeconds)
                 .OnComplete([self] {
                     if (self) self->OnGetComplete();
                 });
    // Sounds at the request, before the delay, not at the arrival.
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_buy_ingame_item);
}

// Only the icon is hidden at the arrival. The root has to stay active, because the particle is its
// child and could not show under an inactive parent.
void EffectExtraMove::OnGetComplete() {
    if (goIconEff) goIconEff->SetActive(false);
    // Cleared before the call: a completion that flies another extra move may take this one.
    if (auto done = std::exchange(onComplete, nullptr)) done();
    rt::ParticleSystem* ps = goCompleteEff ? goCompleteEff->GetComponent<rt::ParticleSystem>() : nullptr;
    // With nothing to play, the end step is called directly, so the root is still hidden.
    if (!ps) {
        OnParticleComplete();
        return;
    }
    const rt::Handle<EffectExtraMove> self(this);
    AnimationPlayer::PlayParticleSystem(ps, [self] {
        if (self) self->OnParticleComplete();
    });
}

// The last step of the chain: hiding the root is what makes the instance free for another flight.
void EffectExtraMove::OnParticleComplete() {
    if (goCompleteEff) goCompleteEff->SetActive(false);
    Hide();
}

}  // namespace Brimlet
