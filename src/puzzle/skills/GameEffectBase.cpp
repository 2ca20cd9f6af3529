/*
 * Gives an effect its container object and lends it a visual from the pools. The constructor
 * creates the container, TakeVisual hangs the pooled visual under it, and Destroy gives the visual
 * back before it destroys the container. A countdown variant ends by timer, and PlayAnimatorState
 * lets other effects end with an animation.
 */
#include "puzzle/skills/GameEffectBase.h"

#include "foundation/BrimletAnimationManager.h"
#include "foundation/Debug.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"

GameEffectBase::GameEffectBase() : _goContainer(rt::GameObject::Create("GameEffect")) {}

void GameEffectBase::Init(rt::Vec2 pos_) {
    if (rt::GameObject* go = _goContainer.Get()) go->transform()->SetLocalPosition({pos_.x, pos_.y, 0});
}

void GameEffectBase::Destroy() {
    ReleaseVisual();
    if (rt::GameObject* go = _goContainer.Get()) {
        go->transform()->SetParent(nullptr, false);
        rt::Destroy(go);
    }
    _goContainer = {};
}

rt::GameObject* GameEffectBase::TakeVisual(const std::string& name) {
    _strPoolName = name;
    _poolItem = IngameObjectPoolManager::Instance()->GetItem(name);
    rt::GameObject* visual = _poolItem ? _poolItem->GetItem() : nullptr;
    _goSkin = visual;
    if (visual && _goContainer) visual->transform()->SetParent(_goContainer->transform(), false);
    return visual;
}

void GameEffectBase::ReleaseVisual() {
    // Moving the item out empties the member first, so a second call does not give it back twice;
    // without a pool manager the item is just let go.
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_poolItem);
    _poolItem.reset();
    _goSkin = {};
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
}

void GameEffectBase::HangInner() { GameBoardDisplayManager::Instance().AddInnerEffect(_goContainer.Get()); }

void GameEffectBase::HangOuter() { GameBoardDisplayManager::Instance().AddOuterEffect(_goContainer.Get()); }

namespace Brimlet {

void GameEffectParticle::UpdateMe(float delta_) {
    // _fTimer starts at 0, so an effect that sets no time in Play ends on its first step.
    _fTimer -= delta_;
    if (_fTimer <= 0) OnEffectComplete();
}

void GameEffectParticle::Play() { Debug::LogError("GameEffectParticle.Play must be given by the effect"); }

void GameEffectParticle::SetDisplayLayer() { Debug::LogError("GameEffectParticle.SetDisplayLayer must be given by the effect"); }

void GameEffectParticle::OnEffectComplete() {
    isDone = true;
    if (rt::GameObject* skin = _goSkin.Get()) skin->SetActive(false);
}

}  // namespace Brimlet

void PlayAnimatorState(rt::GameObject* visual, std::string_view state, std::function<void()> onComplete, float speed) {
    rt::Animator* animator = visual ? visual->GetComponent<rt::Animator>() : nullptr;
    // An inactive visual counts as unable to play too. onComplete then runs before this function
    // returns, so a caller must be ready for its effect to end inside Play.
    if (!animator || !animator->HasState(state) || !visual->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    Brimlet::BrimletAnimationManager::PlayAnimator(animator, state, Brimlet::AnimCallback(std::move(onComplete)));
    animator->SetSpeed(speed);
}
