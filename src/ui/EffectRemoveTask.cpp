#include "ui/EffectRemoveTask.h"

#include <memory>
#include <string>
#include <utility>

#include "episode/StructureEpisode.h"
#include "episode/TimedStates.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RectTransform.h"
#include "startup/BrimSDK.h"

namespace Brimlet {
namespace {

// The registry's rectangle, the effect's parent: the projected point is local to it.
rt::RectTransform* EffectCanvas(rt::RectTransform* rect) {
    rt::Transform* parent = rect ? rect->parent() : nullptr;
    return parent ? dynamic_cast<rt::RectTransform*>(parent) : nullptr;
}

std::shared_ptr<const rt::AnimatorController> ToolController() {
    static const std::shared_ptr<const rt::AnimatorController> controller =
        MakeTimedStates({EffectCleaningSet::StateName(CleaningSetType::E_Type::BROOM), EffectCleaningSet::StateName(CleaningSetType::E_Type::DUSTER),
                         EffectCleaningSet::StateName(CleaningSetType::E_Type::HAMMER), EffectCleaningSet::StateName(CleaningSetType::E_Type::SPONGE)},
                        EffectCleaningSet::kStateSeconds);
    return controller;
}

}  // namespace

bool PlaceOverHousePoint(rt::RectTransform* rect, rt::Vec3 vecWorld) {
    rt::RectTransform* canvas = EffectCanvas(rect);
    StructureEpisode* episode = Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr;
    if (!rect || !canvas || !episode || !episode->episodeCamera) return false;
    StructureEpisode::WorldToScreenLocalPosition(*rect, *canvas, *episode->episodeCamera, vecWorld);
    return true;
}

void EffectRemoveTask::BrimAwake() {
    EffectBase::BrimAwake();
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
    _hide = sdk->StartRoutine(HideAfter(rt::Handle<EffectRemoveTask>(this)));
}

rt::Routine EffectRemoveTask::HideAfter(rt::Handle<EffectRemoveTask> self) {
    co_await rt::WaitForSeconds{kShowSeconds};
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
    if (!PlaceOverHousePoint(_rectTrans.Get(), position)) SetPosition(position);
    // The tool faces inwards from its side of the screen.
    const float x = cachedTransform()->localPosition().x;
    cachedTransform()->SetLocalScale({x > 0 ? 1.0f : -1.0f, 1, 1});
    BrimSDK* sdk = BrimSDK::Instance();
    sdk->StopRoutine(_play);
    const std::string_view state = StateName(eType);
    if (state.empty() || !_aniCleaning) {
        Debug::LogWarning("A cleaning set of kind " + std::to_string(static_cast<int>(eType)) + " has no animation");
        Hide();
        return;
    }
    const rt::Handle<EffectCleaningSet> self(this);
    _play = AnimationPlayer::PlayMecanim(_aniCleaning.Get(), state, [self] {
        if (self) self->Hide();
    });
}

void EffectExtraMove::SetData(int nKind, std::function<void()> onComplete) {
    _nKind = nKind;
    FlyTo(cachedTransform()->position(), kSeconds, std::move(onComplete));
}

}  // namespace Brimlet
