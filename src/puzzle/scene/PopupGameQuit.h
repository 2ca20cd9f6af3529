// The quit question over a running level: Quit asks the game state to leave the level, Resume and
// the close button go back to it. For now the board with its three buttons; the progress widgets
// and the special level's look come with the popup itself.
#pragma once

#include <string_view>

#include "puzzle/engine/GameState.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "ui/AnimatorPopup.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

/// A labelled button of a level popup's template.
inline rt::Button* CreateLevelPopupButton(std::string_view name, rt::Transform* parent, rt::Vec2 at, rt::Vec2 size,
                                          std::string_view label) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    rect->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
    CreateTemplateLabel("Text", rect, size, {0, 0}, 44, rt::Color{1, 1, 1, 1})->SetText(std::string(label));
    return rect->gameObject()->AddComponent<rt::Button>();
}

/// The button at `path` below `root`; none when the template lacks it.
inline rt::Button* LevelPopupButtonAt(rt::Transform* root, std::string_view path) {
    rt::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
}

inline void PlayLevelPopupSound(E_SFX sound) { SoundManager::Instance()->game().sfx().Play(sound); }

class PopupGameQuit : public AnimatorPopup {
public:
    rt::Handle<rt::Button> btnQuit, btnResume, btnClose;

    void BrimAwake() override {
        AnimatorPopup::BrimAwake();
        destroyAfterUse = false;
        btnQuit = LevelPopupButtonAt(transform(), "Board/BtnQuit");
        btnResume = LevelPopupButtonAt(transform(), "Board/BtnResume");
        btnClose = LevelPopupButtonAt(transform(), "Board/BtnClose");
        const rt::Handle<PopupGameQuit> self(this);
        if (btnQuit) btnQuit->onClick.Subscribe([self] {
            if (self) self->OnBtnQuit();
        });
        for (const rt::Handle<rt::Button>& b : {btnResume, btnClose})
            if (b) b->onClick.Subscribe([self] {
                if (self) self->OnBtnClose();
            });
    }
    void Show() override {
        _answered = false;
        AnimatorPopup::Show();
    }
    void OnBtnQuit() {
        if (!Answer()) return;
        PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
        GameState::Instance()->isQuitRequested = true;
        Hide();
        PlayLevelPopupSound(E_SFX::kx_sfx_level_heart_brake);
    }
    void OnBtnClose() {
        if (!Answer()) return;
        PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
        Hide();
    }
    /// Resumes the level, like the close button but without its sound.
    void AndroidBackButton() override {
        if (Answer()) Hide();
    }

private:
    // One answer per showing: a second tap or the back key while it closes changes nothing.
    bool Answer() {
        if (_answered) return false;
        _answered = true;
        return true;
    }
    bool _answered = false;
};

/// The template "PopupGameQuit": the board with Quit, Resume and a close button.
inline void RegisterGameQuitTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameQuit>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameQuit", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 620});
        CreateLevelPopupButton("BtnQuit", frame.board, {-180, -200}, {320, 120}, "Quit");
        CreateLevelPopupButton("BtnResume", frame.board, {180, -200}, {320, 120}, "Resume");
        CreateLevelPopupButton("BtnClose", frame.board, {320, 250}, {90, 90}, "X");
        frame.Bind(*root->gameObject()->AddComponent<PopupGameQuit>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
