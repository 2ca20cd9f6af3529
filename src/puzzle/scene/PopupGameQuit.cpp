/*
 * Asks whether to leave a running level and passes the answer on through a flag in the game state.
 * Show opens a new round by clearing the answer, then refreshes the progress row and the
 * background from the current level. The buttons and the back key all go through Answer, which
 * lets the first of them act and turns the rest away until the next Show. Quitting sets the flag
 * and hides; the other ways out just hide.
 */
#include "puzzle/scene/PopupGameQuit.h"

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/ShopWidgets.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

void PopupGameQuit::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = false;
    btnQuit = LevelPopupButtonAt(transform(), "Board/BtnQuit");
    btnResume = LevelPopupButtonAt(transform(), "Board/BtnResume");
    btnClose = LevelPopupButtonAt(transform(), "Board/BtnClose");
    popupImage = FindChildComponent<rt::Image>(transform(), "Board");
    ConditionsContainer = transform()->Find("Board/Conditions");
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // A sprite that is already set is kept; the loader fills in just an empty one.
    if (!normalBG) normalBG = loader.LoadSprite("ui_panel");
    if (!bonusBG) bonusBG = loader.LoadSprite("ui_frame");
}

void PopupGameQuit::Start() {
    const rt::Handle<PopupGameQuit> self(this);
    if (btnQuit) btnQuit->onClick.Subscribe([self] {
        if (self) self->OnBtnQuit();
    });
    for (const rt::Handle<rt::Button>& b : {btnResume, btnClose})
        if (b) b->onClick.Subscribe([self] {
            if (self) self->OnBtnClose();
        });
}

void PopupGameQuit::Show() {
    // Without this reset a popup shown a second time would ignore its buttons and the back key.
    _answered = false;
    AnimatorPopup::Show();
    ShowCurrentGameProgress();
    if (popupImage)
        popupImage->sprite = GameState::Instance()->leveldata.level_type == Enum_LevelType::Special ? bonusBG : normalBG;
}

// The qualifier is needed: inside the class the member of the same name hides the free function.
void PopupGameQuit::ShowCurrentGameProgress() { Brimlet::ShowCurrentGameProgress(ConditionsContainer.Get()); }

// Both tests and records the answer, so a handler must call it once and before any sound or Hide.
bool PopupGameQuit::Answer() {
    if (_answered) return false;
    _answered = true;
    return true;
}

void PopupGameQuit::OnBtnQuit() {
    if (!Answer()) return;
    PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
    // Set before Hide, so that code run by the hide already finds the request.
    GameState::Instance()->isQuitRequested = true;
    Hide();
    PlayLevelPopupSound(E_SFX::kx_sfx_level_heart_brake);
}

void PopupGameQuit::OnBtnClose() {
    if (!Answer()) return;
    PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
    Hide();
}

void PopupGameQuit::AndroidBackButton() {
    if (Answer()) Hide();
}

void RegisterGameQuitTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameQuit>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameQuit", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 720});
        // What quitting costs, over what is left to collect.
        MakeText("Title", frame.board, {600, 80}, {0, 290}, 52, LocalString("Quit_Title"));
        rt::RectTransform* cost = MakeRect("Cost", frame.board, {640, 110}, {0, 180});
        MakeImage("Heart", cost, "icon_heart", {90, 90}, {-260, 0});
        MakeText("Text", cost, {500, 110}, {50, 0}, 34, LocalString("Quit_Text"));
        BuildProgressRow(frame.board, {0, 20});
        // Quit and Resume are 320 wide and stand 360 apart, from -180 to 180, which leaves a gap
        // of 40.
        CreateLevelPopupButton("BtnQuit", frame.board, {-180, -240}, {320, 120}, LocalString("Quit_Quit"), "ui_button_red");
        CreateLevelPopupButton("BtnResume", frame.board, {180, -240}, {320, 120}, LocalString("Quit_Resume"));
        MakeButton("BtnClose", frame.board, "ui_button_close", {90, 90}, {330, 310});
        // The component goes on after the children that BrimAwake looks up by path; renaming a
        // child here means changing its path there.
        frame.Bind(*root->gameObject()->AddComponent<PopupGameQuit>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
