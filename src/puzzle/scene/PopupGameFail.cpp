/*
 * Dims the screen, pops in a retry board and runs one stored continuation when the popup has gone.
 * The expected order is Show, then Set: Show starts the dim and the opening routine, and Set hands
 * the board its hide callback and the continuation. The board's callback and the back key both end
 * in Hide, and OnHide then runs the continuation. While an item popup covers the board, two
 * callbacks wired in BrimAwake switch the board's alpha to 0 and back to 1.
 */
#include "puzzle/scene/PopupGameFail.h"

#include <utility>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "shop/FindChildComponent.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

void PopupGameFail::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = false;
    if (rt::Transform* slate = transform()->Find("Slate")) slateContainer = slate->gameObject();
    if (!retryBoard) retryBoard = FindChildComponent<GameRetryBoard>(transform(), "Slate/RetryBoard");
    // Relies on the dim being the first child, which holds because the template creates "Dim"
    // before "Slate".
    if (!transform()->children().empty()) _dim = transform()->children().front()->gameObject()->GetComponent<rt::Image>();
    const rt::Handle<PopupGameFail> self(this);
    if (retryBoard) {
        retryBoard->OnItemPopupIn = [self] {
            if (self) self->OnItemPopupIn();
        };
        retryBoard->OnItemPopupOut = [self] {
            if (self) self->OnItemPopupOut();
        };
    }
    if (_dim) _dim->color.a = 0;
}

void PopupGameFail::Set(std::function<void()> close) {
    onClose = std::move(close);
    const rt::Handle<PopupGameFail> self(this);
    // onClose is passed without std::move, so that the member still holds it for OnHide.
    if (retryBoard) retryBoard->SetHide([self] {
        if (self) self->HideBoard();
    }, onClose, 0);
}

void PopupGameFail::Show() {
    AnimatorPopup::Show();
    if (retryBoard) {
        // Shrunk and transparent from the start, so the board does not flash up during the frame
        // and the 0.2 seconds that ProcessPopupOpen waits before popping it in.
        retryBoard->gameObject()->SetActive(false);
        retryBoard->transform()->SetLocalScale({0.6f, 0.6f, 1});
        SetBoardAlpha(0);
    }
    if (slateContainer) slateContainer->transform()->SetLocalPosition({0, 0, 0});
    if (_dim) {
        const rt::Handle<rt::Image> dim = _dim;
        // Both lambdas test the handle at each step, since the image may go away while the fade
        // runs.
        rt::Tweens::Fade([dim] { return dim ? dim->color : rt::Color{}; },
                         [dim](rt::Color c) {
                             if (dim) dim->color = c;
                         },
                         kDimAlpha, kDimSeconds)
            .SetTarget(dim.Get());
    }
    if (retryBoard) {
        retryBoard->gameObject()->SetActive(true);
        retryBoard->Show(GameState::Instance()->leveldata);
    }
    PlayLevelPopupSound(E_SFX::kx_sfx_level_fail);
    StartRoutine(ProcessPopupOpen());
}

rt::Routine PopupGameFail::ProcessPopupOpen() {
    co_await rt::NextFrame{};
    co_await rt::WaitForSeconds{0.2f};
    if (retryBoard) PopInBoard(retryBoard->transform(), retryBoard->canvasGroup());
    co_await rt::WaitForSeconds{0.4f};
}

void PopupGameFail::OnHide() {
    AnimatorPopup::OnHide();
    // The member is emptied before the call, so a second OnHide runs nothing and a callback stored
    // by the continuation itself is kept.
    if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
}

void PopupGameFail::SetBoardAlpha(float alpha) {
    if (rt::CanvasGroup* group = retryBoard ? retryBoard->canvasGroup() : nullptr) group->alpha = alpha;
}

void PopupGameFail::OnItemPopupIn() { SetBoardAlpha(0); }

void PopupGameFail::OnItemPopupOut() { SetBoardAlpha(1); }

void PopupGameFail::AndroidBackButton() {
    // Without a board there is nothing to cancel and the popup closes; with one it stays open when
    // CancelQuietly returns false.
    if (!retryBoard || retryBoard->CancelQuietly()) Hide();
}

void RegisterGameFailTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameFail>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameFail", parent);
        rt::RectTransform* dim = rt::RectTransform::Create("Dim", root);
        dim->SetAnchors({0, 0}, {1, 1});
        dim->SetSizeDelta({0, 0});
        dim->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0};
        rt::RectTransform* slate = rt::RectTransform::Create("Slate", root);
        slate->SetSizeDelta({760, 940});
        slate->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
        CreateRetryBoard("RetryBoard", slate);
        root->gameObject()->AddComponent<PopupGameFail>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
