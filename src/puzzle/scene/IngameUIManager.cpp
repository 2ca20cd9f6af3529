#include "puzzle/scene/IngameUIManager.h"

#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UIItems.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Canvas.h"

namespace Brimlet {

void IngameUIManager::BrimAwake() {
    SingletonForGameObject::BrimAwake();
    myCanvas = gameObject()->GetComponent<rt::Canvas>();
    if (!uiIngame) uiIngame = gameObject()->GetComponentInChildren<UIIngame>(true);
    if (uiIngame) AttachUIItems(*uiIngame);
}

void IngameUIManager::Show() {
    if (myCanvas) myCanvas->SetEnabled(true);
}

void IngameUIManager::Hide() {
    if (myCanvas) myCanvas->SetEnabled(false);
}

bool IngameUIManager::isShown() const { return myCanvas && myCanvas->enabled(); }

}  // namespace Brimlet
