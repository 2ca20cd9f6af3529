/*
 * Treats _listCallee as a set of holders and ties the activity of the cover's object to it: a
 * request inserts its kind and raises the object, and the object goes down when the last kind
 * leaves. The waiting icon is switched on separately, at once or after a delay, and then stays on
 * until the cover is lowered.
 */
#include "ui/CoverManager.h"

#include <algorithm>

#include "foundation/YieldInstructionCache.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {

void CoverManager::BrimAwake() {
    gameObject()->SetActive(false);
    if (goIcon) goIcon->SetActive(false);
}

// A kind is held once, not counted: after two requests by NETWORK the list has one entry, and a
// single Hide(NETWORK) releases both.
void CoverManager::Add(E_Type eType) {
    if (std::find(_listCallee.begin(), _listCallee.end(), eType) == _listCallee.end()) _listCallee.push_back(eType);
    gameObject()->SetActive(true);
    if (goBlackBg) goBlackBg->SetActive(true);
}

void CoverManager::ShowImmediately(E_Type eType, bool bImageOn) {
    Add(eType);
    SetShowImage(bImageOn);
}

void CoverManager::ShowDelay(E_Type eType, bool bImageOn, float nDelaySeconds) {
    Add(eType);
    // Hosted by the cover itself: lowering it ends the wait.
    StartRoutine(IconAfter(eType, bImageOn, nDelaySeconds));
}

rt::Routine CoverManager::IconAfter(E_Type eType, bool bImageOn, float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    // Looked up again after the wait, since the kind may have been released while another one kept
    // the cover up; the icon is then left as it was.
    if (std::find(_listCallee.begin(), _listCallee.end(), eType) != _listCallee.end()) SetShowImage(bImageOn);
}

void CoverManager::Hide(E_Type eType) {
    auto it = std::find(_listCallee.begin(), _listCallee.end(), eType);
    if (it == _listCallee.end()) return;
    _listCallee.erase(it);
    if (_listCallee.empty()) Lower();
}

void CoverManager::HideAll() {
    _listCallee.clear();
    Lower();
}

// The icon goes off here too because SetShowImage cannot do it; left on, it would reappear at the
// next raise even with bImageOn false.
void CoverManager::Lower() {
    gameObject()->SetActive(false);
    if (goIcon) goIcon->SetActive(false);
}

bool CoverManager::IsShowInHierarchy() {
    return HasInstance() && Instance()->gameObject()->activeInHierarchy();
}

void CoverManager::SetShowImage(bool bShow) {
    if (bShow && goIcon) goIcon->SetActive(true);
}

void RegisterCoverTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("CoverManager", [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create("CoverManager", parent);
        // Anchors in opposite corners with a zero size delta make the rectangle follow its
        // parent's full size.
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        rt::RectTransform* bg = rt::RectTransform::Create("BlackBg", root);
        bg->SetAnchors({0, 0}, {1, 1});
        bg->SetSizeDelta({0, 0});
        bg->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0.4f};
        rt::RectTransform* icon = rt::RectTransform::Create("Icon", root);
        icon->SetSizeDelta({96, 96});
        icon->gameObject()->AddComponent<rt::Image>()->color = {1, 1, 1, 0.9f};
        icon->gameObject()->SetActive(false);
        auto* cover = root->gameObject()->AddComponent<CoverManager>();
        cover->goBlackBg = bg->gameObject();
        cover->goIcon = icon->gameObject();
        return root->gameObject();
    });
}

}  // namespace Brimlet
