/*
 * Runs a popup through two halves each way: ShowState then OnShow, HideState then OnHide.
 * Subclasses can put time between the halves, since the flag changes in the first and the
 * completion runs in the second. Deactivation ends the hiding, and a popup used once is then
 * unregistered and released.
 */
#include "ui/AbstractPopup.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "sound/SoundManager.h"
#include "ui/PopupManager.h"

namespace Brimlet {
namespace {

void PlayPopSound(E_SFX sound) { SoundManager::Instance()->game().sfx().Play(sound); }

}  // namespace

void AbstractPopup::Awake() {
    destroyAfterUse = false;
    _bApplyAndroidBackButton = true;
    _bSilent = false;
    trans = transform();
    _vecPosition = trans->localPosition();
    // Runs last, so flags that a subclass sets here win over the defaults above.
    BrimAwake();
}

void AbstractPopup::BrimOnDisable() {
    if (!destroyAfterUse) return;
    // Unloading a scene disables everything: a registry that is gone is not made again.
    if (PopupManager::HasInstance()) PopupManager::Instance()->RemoveEntry(gameObjectName, this);
    rt::AssetLoader::Current().Release(gameObject());
}

void AbstractPopup::BrimOnDestroy() {
    nextPopup.Reset();
    delegateOnHide = nullptr;
    delegateOnShow = nullptr;
}

void AbstractPopup::Show() {
    ShowState();
    OnShow();
}

void AbstractPopup::ShowState() {
    bNowShow = true;
    gameObject()->SetActive(true);
    if (!_bSilent) PlayPopSound(E_SFX::kx_sfx_common_pop_in);
}

void AbstractPopup::OnShow() {
    // Cleared before it runs, so a show inside it can set the next one.
    if (auto run = std::exchange(delegateOnShow, nullptr)) run();
}

void AbstractPopup::HideImmediately() {
    if (IsHide()) return;
    HideState();
    OnHide();
}

void AbstractPopup::HideState() {
    bNowShow = false;
    if (!_bSilent) PlayPopSound(E_SFX::kx_sfx_common_pop_out);
}

void AbstractPopup::OnHide() {
    // The completion and the next popup come before the deactivation, because disabling a popup
    // with `destroyAfterUse` releases it.
    if (auto run = std::exchange(delegateOnHide, nullptr)) run();
    if (AbstractPopup* next = nextPopup.Get()) next->Show();
    gameObject()->SetActive(false);
}

// A popup flagged as showing under an inactive parent counts as hidden, so HideImmediately then
// plays no sound and runs no completion.
bool AbstractPopup::IsHide() const { return !bNowShow || !gameObject()->activeInHierarchy(); }

void AbstractPopup::SetAsFirstSibling() { trans->SetAsFirstSibling(); }

void AbstractPopup::SetAsLastSibling() { trans->SetAsLastSibling(); }

}  // namespace Brimlet
