// The quit question over a running level: Quit asks the game state to leave the level, Resume and
// the close button go back to it. It shows what is still to collect at the moment of the quit.
#pragma once

#include "runtime/Object.h"
#include "runtime/render/Sprite.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class Image;
class Transform;
}  // namespace rt

namespace Brimlet {

class PopupGameQuit : public AnimatorPopup {
public:
    rt::Handle<rt::Button> btnQuit, btnResume, btnClose;
    /// The board's picture for a normal and a special level.
    rt::SpriteRef normalBG, bonusBG;
    rt::Handle<rt::Image> popupImage;
    /// Parent of the progress widgets.
    rt::Handle<rt::Transform> ConditionsContainer;

    void BrimAwake() override;
    void Start() override;
    void Show() override;
    void ShowCurrentGameProgress();
    void OnBtnQuit();
    /// Resume and the close button.
    void OnBtnClose();
    /// Resumes the level, like the close button but without its sound.
    void AndroidBackButton() override;

private:
    // One answer per showing: a second tap or the back key while it closes changes nothing.
    bool Answer();
    bool _answered = false;
};

/// The template "PopupGameQuit": the board with the progress, Quit, Resume and a close button.
void RegisterGameQuitTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
