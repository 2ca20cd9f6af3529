/*
 * Passes a transition's effect list to one callback for playing and another for closing. Until
 * Initialize has stored them, Show and Hide do nothing.
 */
#include "ui/SceneTransition.h"

#include <utility>

#include "ui/TransitionEffects.h"

namespace Brimlet {

void SceneTransitionBase::Show(bool bCallback) {
    if (PlayTransition) PlayTransition(_effectList, bCallback);
}

void SceneTransitionBase::Initialize(SceneTransitionType type, DelegatePlayTransition play, DelegateCloseTransition close) {
    _type = type;
    PlayTransition = std::move(play);
    CloseTransition = std::move(close);
    ApplyEffectList();
}

void SceneTransitionBase::Hide(bool bCallback) {
    if (CloseTransition) CloseTransition(_effectList, bCallback);
}

void SceneTransitionLobbyIngame::Show(bool bCallback) {
    // The manager keeps and reuses this object, so the list made in Initialize may date from an
    // earlier player level.
    ApplyEffectList();
    SceneTransitionBase::Show(bCallback);
}

void SceneTransitionLobbyIngame::ApplyEffectList() {
    _effectList = {TransitionEffectType::E_FULL_SCREEN};
    if (IsLoadingTipLevel()) _effectList.push_back(TransitionEffectType::E_LOADING_TOOLTIP);
}

}  // namespace Brimlet
