// The fail popup: the retry board over a dimmed screen after a confirmed quit or when no move is
// possible. When it has closed, the scene reads the board's decision from the game state.
#pragma once

#include <functional>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class GameObject;
class Image;
}  // namespace rt

namespace Brimlet {

class GameRetryBoard;

class PopupGameFail : public AnimatorPopup {
public:
    /// The dim's alpha once shown, and the time of its fade.
    static constexpr float kDimAlpha = 0.6f;
    static constexpr float kDimSeconds = 0.2f;

    /// The board's container, and the board.
    rt::Handle<rt::GameObject> slateContainer;
    rt::Handle<GameRetryBoard> retryBoard;
    /// The scene's continuation, run once when the popup has closed.
    std::function<void()> onClose;

    void BrimAwake() override;
    /// Called right after the registry has shown the popup.
    void Set(std::function<void()> close);
    void Show() override;
    void OnHide() override;
    /// The board's end: the animated hide.
    void HideBoard() { Hide(); }
    void OnItemPopupIn();
    void OnItemPopupOut();
    /// Closes like Cancel, without the interstitial.
    void AndroidBackButton() override;

private:
    rt::Routine ProcessPopupOpen();
    void SetBoardAlpha(float alpha);

    /// The popup's first child, the full-screen dim.
    rt::Handle<rt::Image> _dim;
};

/// The template "PopupGameFail": the dim, and the retry board in its container.
void RegisterGameFailTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
