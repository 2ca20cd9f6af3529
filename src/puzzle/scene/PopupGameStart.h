// The level-start popup. For now it loads the level into the game state, closes with Play when a
// life is available and tells its caller which it was; the title,
// the clear conditions and the booster slots come with the popup itself.
#pragma once

#include <functional>
#include <utility>

#include "foundation/Debug.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/AnimatorPopup.h"
#include "ui/PopupTemplates.h"
#include "userdata/LifeManager.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {

class PopupGameStart : public AnimatorPopup {
public:
    using OnComplete = std::function<void(bool bPlay)>;

    rt::Handle<rt::Button> buttonPlay;
    rt::Handle<rt::Button> buttonClose;

    void BrimAwake() override {
        const rt::Handle<PopupGameStart> self(this);
        buttonPlay = ButtonAt("Board/ButtonPlay");
        buttonClose = ButtonAt("Board/ButtonClose");
        if (buttonPlay) buttonPlay->onClick.Subscribe([self] {
            if (self) self->OnClickPlay();
        });
        if (buttonClose) buttonClose->onClick.Subscribe([self] {
            if (self) self->OnBtnClose();
        });
    }

    void Set(Enum_LevelType levelType, OnComplete onComplete, int nSpecialLevel, int /*startBoosterFlag*/) {
        _clickPlay = false;
        onCompleteCallback = std::move(onComplete);
        _currentTargetLevelType = levelType;
        this->nSpecialLevel = nSpecialLevel;
        LoadLevelAndSet(levelType, nSpecialLevel);
    }

    void LoadLevelAndSet(Enum_LevelType targetType, int specialLevel) {
        int level = UserData::Instance().commonData().level;
        Enum_LevelType type = Enum_LevelType::Normal;
        if (targetType == Enum_LevelType::Special) {
            int found = specialLevel;
            if (specialLevel >= 0 || UserData::Instance().specialTaskData().TryGetFirstSpecialLevel(found)) {
                level = found;
                type = Enum_LevelType::Special;
            }
        }
        LevelDataLoader::LoadLevelData(
            level, [](const GameLevelData& data) { GameState::Instance()->leveldata = data; }, type,
            [](const std::string&) { Debug::LogError("Level load failed"); });
    }

    /// Play without a life available closes the popup all the same, with no play.
    void OnClickPlay() {
        _clickPlay = LifeManager::Instance()->CheckLifeAvailable();
        Hide();
    }
    void OnBtnClose() {
        Hide();
        _clickPlay = false;
    }
    void OnHide() override {
        AnimatorPopup::OnHide();
        if (OnComplete callback = std::exchange(onCompleteCallback, nullptr)) callback(_clickPlay);
    }

    int nSpecialLevel = -1;
    OnComplete onCompleteCallback;

private:
    rt::Button* ButtonAt(std::string_view path) const {
        rt::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
    }

    Enum_LevelType _currentTargetLevelType = Enum_LevelType::Normal;
    bool _clickPlay = false;
};

/// The template "PopupGameStart": the board with Play and a close button.
inline void RegisterGameStartTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameStart>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameStart", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 720});
        const auto button = [&frame](const char* name, rt::Vec2 at, rt::Vec2 size, const char* label) {
            rt::RectTransform* rect = rt::RectTransform::Create(name, frame.board);
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta(size);
            rect->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
            rt::RectTransform* text = rt::RectTransform::Create("Text", rect);
            text->SetAnchors({0, 0}, {1, 1});
            text->SetSizeDelta({0, 0});
            rt::Text* t = text->gameObject()->AddComponent<rt::Text>();
            t->SetText(label);
            t->fontSize = 44;
            t->alignment = rt::TextAlignment::MiddleCenter;
            return rect->gameObject()->AddComponent<rt::Button>();
        };
        button("ButtonPlay", {0, -220}, {360, 130}, "Play");
        button("ButtonClose", {320, 300}, {90, 90}, "X");
        frame.Bind(*root->gameObject()->AddComponent<PopupGameStart>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
