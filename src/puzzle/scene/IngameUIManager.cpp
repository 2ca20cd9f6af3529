/*
 * Switches the puzzle interface's canvas on and off, and supplies the point that the extra-move
 * effect aims for. On waking it finds the canvas and the interface below it, then attaches the
 * item bar. IngameScene drives Show and Hide and reaches the interface through uiIngame.
 */
#include "puzzle/scene/IngameUIManager.h"

#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UIItems.h"
#include "puzzle/scene/UILevelMoves.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenCanvas.h"
#include "ui/EffectRemoveTask.h"

namespace Brimlet {

void IngameUIManager::BrimAwake() {
    SingletonForGameObject::BrimAwake();
    // The target is worked out anew at each call, so it follows the label and copes with an
    // interface that has gone. A missing link in the chain gives the zero vector.
    EffectExtraMove::movesTarget = [] {
        const UIIngame* ui = HasInstance() ? Instance()->uiIngame.Get() : nullptr;
        const UILevelMoves* moves = ui ? ui->UILevelMoves.Get() : nullptr;
        const rt::Text* text = moves ? moves->textMove.Get() : nullptr;
        if (!text) return rt::Vec3{};
        const rt::Vec3 at = text->transform()->position();
        // The count's place scales from the interface camera's view to the board camera's. An
        // interface drawn over every camera has no camera of its own: its place is taken as it is.
        const rt::Canvas* canvas = text->gameObject()->GetComponentInParent<rt::Canvas>();
        const bool drawnByCamera = canvas && canvas->renderMode == rt::Canvas::RenderMode::ScreenSpaceCamera && canvas->worldCamera;
        const rt::Camera* uiCamera = InterfaceCamera::Get();
        const rt::Camera* boardCamera = IngameScene::HasInstance() ? IngameScene::Instance()->gameCamera() : nullptr;
        float scale = 1;
        if (drawnByCamera && uiCamera && boardCamera && boardCamera->orthographicSize > 0)
            scale = uiCamera->orthographicSize / boardCamera->orthographicSize;
        return rt::Vec3{at.x * scale, at.y * scale, 0};
    };
    myCanvas = gameObject()->GetComponent<rt::Canvas>();
    // Inactive children are searched too, and an interface assigned beforehand is kept.
    if (!uiIngame) uiIngame = gameObject()->GetComponentInChildren<UIIngame>(true);
    if (uiIngame) AttachUIItems(*uiIngame);
}

void IngameUIManager::Show() {
    if (myCanvas) myCanvas->SetEnabled(true);
}

void IngameUIManager::Hide() {
    // Only the canvas component is disabled; the object stays active, so the interface can still
    // be reached and updated.
    if (myCanvas) myCanvas->SetEnabled(false);
}

bool IngameUIManager::isShown() const { return myCanvas && myCanvas->enabled(); }

}  // namespace Brimlet
