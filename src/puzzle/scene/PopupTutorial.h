// The level tutorial: the page of a level that brings a new piece or rule, shown phase by phase
// before the first turn. The background, the back key and every button of the page move to the
// next phase; after the last one the popup closes and tells its caller.
//
//   rt::Handle<PopupTutorial> t = co_await PopupManager::Instance()->Show<PopupTutorial>();
//   if (t) t->Set(GameState::Instance()->GetTutorialIndex(), [] { /* first turn */ });
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "ui/AnimatorPopup.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

class PopupTutorial : public AnimatorPopup {
public:
    /// The full-screen button behind the pages.
    rt::Handle<rt::Button> buttonBg;
    /// The phases of the page shown, in order.
    std::vector<rt::Handle<rt::GameObject>> _arrPhaseObj;
    /// The phase shown, from 0.
    int _curPhase = 0;
    /// Runs once when the popup has closed.
    std::function<void()> onClose;
    /// Every button of the page shown, let go when the popup goes.
    std::vector<rt::Handle<rt::Button>> _listButtons;

    void BrimAwake() override {
        AnimatorPopup::BrimAwake();
        // A new instance per tutorial, so every one starts at its first phase.
        destroyAfterUse = true;
        _listButtons.clear();
        if (rt::Transform* t = transform()->Find("Bg")) buttonBg = t->gameObject()->GetComponent<rt::Button>();
        if (buttonBg) buttonBg->onClick.Subscribe(Next());
    }

    /// Shows page `index` at its first phase; `close` runs once when the popup has closed. An index
    /// without a page closes the popup at once, so the level still goes on.
    void Set(int index, std::function<void()> close) {
        onClose = std::move(close);
        rt::Transform* pages = transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
        if (!pages || index < 0 || index >= pages->childCount()) {
            Debug::LogError(Format("PopupTutorial: no tutorial page {0}", index));
            HideImmediately();
            return;
        }
        for (rt::Transform* page : pages->children()) page->gameObject()->SetActive(false);
        rt::Transform* page = pages->GetChild(index);
        page->gameObject()->SetActive(true);
        _curPhase = 0;
        _arrPhaseObj.clear();
        for (rt::Transform* phase : page->children()) _arrPhaseObj.emplace_back(phase->gameObject());
        ShowPhase();
        for (rt::Button* button : page->gameObject()->GetComponentsInChildren<rt::Button>(true)) {
            button->onClick.Subscribe(Next());
            _listButtons.emplace_back(button);
        }
    }

    /// The next phase, or the close after the last one.
    void OnBtnNext() {
        if (!isShow()) return;  // already closing
        PlayGameButtonClick();
        ++_curPhase;
        if (_curPhase >= static_cast<int>(_arrPhaseObj.size())) {
            Hide();
            return;
        }
        ShowPhase();
    }

    void AndroidBackButton() override { OnBtnNext(); }

    void OnHide() override {
        if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
        AnimatorPopup::OnHide();
    }

    void BrimOnDestroy() override {
        for (const rt::Handle<rt::Button>& button : _listButtons)
            if (button) button->onClick.Clear();
        _listButtons.clear();
        AnimatorPopup::BrimOnDestroy();
    }

private:
    std::function<void()> Next() {
        const rt::Handle<PopupTutorial> self(this);
        return [self] {
            if (self) self->OnBtnNext();
        };
    }
    void ShowPhase() {
        for (size_t i = 0; i < _arrPhaseObj.size(); ++i)
            if (_arrPhaseObj[i]) _arrPhaseObj[i]->SetActive(static_cast<int>(i) == _curPhase);
    }
};

/// The string-table ids of each tutorial page's phases, by tutorial index (levels 1, 2, 3, 4, 5,
/// 16, 41 and 66).
inline const std::vector<std::vector<const char*>>& TutorialPages() {
    static const std::vector<std::vector<const char*>> pages = {
        {"380001", "380002"}, {"380003", "380004"}, {"380005"}, {"380006"},
        {"380007", "380008"}, {"380009"},           {"380010"}, {"380011"},
    };
    return pages;
}

/// The template "PopupTutorial": "Bg", the full-screen button, then "Board" with one page per
/// tutorial index, each holding its phases, a text and an OK button each. The puzzle scene
/// registers it with its popups.
inline void RegisterPopupTutorialTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupTutorial>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupTutorial", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 560});
        frame.imageBg->gameObject()->AddComponent<rt::Button>();
        const std::vector<std::vector<const char*>>& pages = TutorialPages();
        for (size_t p = 0; p < pages.size(); ++p) {
            rt::RectTransform* page = rt::RectTransform::Create(Format("Page{0}", p), frame.board);
            page->SetAnchors({0, 0}, {1, 1});
            page->SetSizeDelta({0, 0});
            for (size_t i = 0; i < pages[p].size(); ++i) {
                rt::RectTransform* phase = rt::RectTransform::Create(Format("Phase{0}", i), page);
                phase->SetAnchors({0, 0}, {1, 1});
                phase->SetSizeDelta({0, 0});
                CreateTemplateLabel("Text", phase, {680, 300}, {0, 60}, 44, rt::Color{0.25f, 0.2f, 0.15f, 1})
                    ->SetText(LocalString(pages[p][i]));
                CreateLevelPopupButton("ButtonNext", phase, {0, -190}, {300, 110}, LocalString("1"));
            }
        }
        frame.Bind(*root->gameObject()->AddComponent<PopupTutorial>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
