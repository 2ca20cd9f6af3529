// How coins or a special task's reward are earned: play levels. Opened in the lobby when the
// coins fall short of a task, or for a special task whose level is not cleared; OK leads to the
// level-start popup of that kind of level while there is one to play.
#pragma once

#include "lobby/Lobby.h"
#include "lobby/LobbyUILevelBall.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "ui/AnimatorPopup.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {

class PopupHowtoPlay : public AnimatorPopup {
public:
    rt::Handle<rt::Button> buttonX, buttonOK;
    /// The explanations for normal and special levels.
    rt::Handle<rt::GameObject> goNormal, goSpecial;
    /// The special level OK leads to; -1 for a normal level.
    int nSpecialLevel = -1;
    Enum_LevelType levelType = Enum_LevelType::Normal;

    void BrimAwake() override {
        AnimatorPopup::BrimAwake();
        const auto find = [this](const char* path) -> rt::GameObject* {
            rt::Transform* t = transform()->Find(path);
            return t ? t->gameObject() : nullptr;
        };
        goNormal = find("Board/Normal");
        goSpecial = find("Board/Special");
        if (rt::GameObject* go = find("Board/ButtonX")) buttonX = go->GetComponent<rt::Button>();
        if (rt::GameObject* go = find("Board/ButtonOK")) buttonOK = go->GetComponent<rt::Button>();
        const rt::Handle<PopupHowtoPlay> self(this);
        if (buttonX) buttonX->onClick.Subscribe([self] {
            if (self) self->OnClickX();
        });
        if (buttonOK) buttonOK->onClick.Subscribe([self] {
            if (self) self->OnClickOK();
        });
    }

    /// The player lacks coins for a task.
    void SetNormal() {
        nSpecialLevel = -1;
        levelType = Enum_LevelType::Normal;
        SetExplanation();
    }
    /// A special task waits for its level `level`.
    void SetSpecial(int level) {
        nSpecialLevel = level;
        levelType = Enum_LevelType::Special;
        SetExplanation();
    }

    void OnClickX() {
        PlayButtonClick();
        Hide();
    }
    /// Closes; then, while normal levels are left to play or for a special level, the level-start
    /// popup over the lobby's home view.
    void OnClickOK() {
        OnClickX();
        if (!UserData::Instance().commonData().IsAbleToPlay() && levelType != Enum_LevelType::Special) return;
        if (!Lobby::HasInstance()) return;
        Lobby& lobby = *Lobby::Instance();
        lobby.SetUIView(Lobby::E_View::HOME);
        if (LobbyUILevelBall* level = lobby.lobbyUI ? lobby.lobbyUI->GetUI<LobbyUILevelBall>() : nullptr)
            level->OpenStartPopup(levelType, nSpecialLevel);
    }

private:
    void SetExplanation() {
        if (goNormal) goNormal->SetActive(levelType == Enum_LevelType::Normal);
        if (goSpecial) goSpecial->SetActive(levelType == Enum_LevelType::Special);
    }
};

/// The template "PopupHowtoPlay": the animated frame with the explanations "Board/Normal" and
/// "Board/Special", OK and a close button.
inline void RegisterPopupHowtoPlayTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupHowtoPlay>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupHowtoPlay", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 640});
        const rt::Color ink{0.25f, 0.2f, 0.15f, 1};
        CreateTemplateLabel("Normal", frame.board, {680, 300}, {0, 80}, 44, ink)->SetText(LocalString("380301"));
        CreateTemplateLabel("Special", frame.board, {680, 300}, {0, 80}, 44, ink)->SetText(LocalString("380302"));
        CreateLevelPopupButton("ButtonOK", frame.board, {0, -200}, {320, 120}, LocalString("1"));
        CreateLevelPopupButton("ButtonX", frame.board, {320, 260}, {90, 90}, "X");
        frame.Bind(*root->gameObject()->AddComponent<PopupHowtoPlay>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
