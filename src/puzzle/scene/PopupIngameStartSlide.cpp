/*
 * Runs a popup that stays alive between uses and drives itself from one coroutine. Show fills a
 * row with one widget per collect target, picks the board and starts the slide, which ends by
 * calling Close. Close runs the caller's callback, then hides, and OnHide switches the music and
 * puts the widgets back in a pool for the next Show. The background button shares only speedUp
 * with the coroutine, which reads it afresh at each step. The template at the end builds the child
 * names that BrimAwake looks up.
 */
#include "puzzle/scene/PopupIngameStartSlide.h"

#include <memory>
#include <utility>

#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Screen.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

namespace {

/// The slide only shows the goals: a tap anywhere on it reaches the background button below.
void PassTapsThrough(rt::GameObject* go) {
    // Inactive children are included, since the bonus board is already switched off when the
    // template makes this call.
    for (rt::Graphic* graphic : go->GetComponentsInChildren<rt::Graphic>(true)) graphic->raycastTarget = false;
}

}  // namespace

void PopupIngameStartSlide::BrimAwake() {
    AbstractPopup::BrimAwake();
    // The instance is kept after hiding, so the widget pool carries over and Show has to reset
    // whatever the last run changed.
    destroyAfterUse = false;
    _bApplyAndroidBackButton = false;
    rt::Transform* root = transform();
    if (!animationRoot) {
        if (rt::Transform* t = root->Find("Slide")) animationRoot = rt::Handle<rt::Transform>(t);
    }
    if (!conditionsContainer) {
        if (rt::Transform* t = root->Find("Slide/Conditions")) conditionsContainer = rt::Handle<rt::Transform>(t);
    }
    if (!goBoardBasic) goBoardBasic = FindChildObject(root, "Slide/BoardBasic");
    if (!goBoardBonus) goBoardBonus = FindChildObject(root, "Slide/BoardBonus");
    if (!btnBG) btnBG = FindChildComponent<rt::Button>(root, "ButtonBG");
    // The callback holds a handle and tests it, so a click that arrives after the popup is
    // destroyed does nothing.
    if (btnBG) btnBG->onClick.Subscribe([self = rt::Handle<PopupIngameStartSlide>(this)] {
        if (self) self->OnSkipPopup();
    });
}

void PopupIngameStartSlide::Show() {
    // A tap in the previous run leaves this at 0.5; without the reset the next slide would start
    // fast.
    speedUp = 1;
    AbstractPopup::Show();
    GameState& state = *GameState::Instance();
    for (const std::shared_ptr<CollectData>& target : state.collectTargets) {
        rt::GameObject* widget = GetClearConditionObject();
        if (!widget) continue;
        widget->transform()->SetParent(conditionsContainer.Get(), false);
        widget->GetComponent<ClearCondition>()->Init(target);
        // A widget from the pool was switched off by OnHide, so it is switched on again once it
        // has its new target.
        widget->SetActive(true);
    }
    const bool special = state.leveldata.level_type == Enum_LevelType::Special;
    SetActiveIf(goBoardBonus, special);
    SetActiveIf(goBoardBasic, !special);
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_level_start);
    // Stops a slide still running from an earlier Show, so that two coroutines never move the same
    // board or call Close twice.
    StopRoutine(_slide);
    _slide = StartRoutine(ProcessSlide(rt::Handle<PopupIngameStartSlide>(this)));
}

rt::GameObject* PopupIngameStartSlide::GetClearConditionObject() {
    rt::Handle<ClearCondition> widget;
    // Takes from the back and drops handles whose widget has been destroyed. With two live widgets
    // pooled and three targets, two are reused and the third is instantiated.
    while (!widget && !_listDeactiveClearConditions.empty()) {
        widget = _listDeactiveClearConditions.back();
        _listDeactiveClearConditions.pop_back();
    }
    if (!widget) {
        rt::GameObject* made = rt::AssetLoader::Current().Instantiate(ClearCondition::kTemplate, conditionsContainer.Get());
        if (made) {
            // The template's own pass ran before this widget existed, so its graphics need the
            // same treatment or they would catch taps meant for the background.
            PassTapsThrough(made);
            widget = rt::Handle<ClearCondition>(made->GetComponent<ClearCondition>());
        }
    }
    if (!widget) return nullptr;
    _listActiveClearConditions.push_back(widget);
    return widget->gameObject();
}

rt::Routine PopupIngameStartSlide::ProcessSlide(rt::Handle<PopupIngameStartSlide> self) {
    rt::Transform* slide = self->animationRoot.Get();
    const float top = rt::Screen::safeArea().height;
    SFXPlayer& sfx = SoundManager::Instance()->game().sfx();
    if (slide) {
        slide->SetLocalPosition({0, top, 0});
        rt::Tweens::LocalMoveY(slide, kFirstRestY, self->speedUp * kDownSeconds).SetEase(rt::Ease::OutSine);
    }
    sfx.Play(E_SFX::kx_sfx_common_pop_in);
    // The duration is fixed when the wait begins, so a tap shortens only later steps. Untouched,
    // the waits add up to 0.5 + 0.6 + 0.4 = 1.5 seconds; a tap during the first gives 0.5 + 0.3 +
    // 0.2 = 1.0.
    co_await rt::WaitForSeconds{self->speedUp * kDownSeconds};
    // The board is fetched again after each wait because it may be gone by then. The rest is
    // really a slow drift from -30 to -60.
    if (slide = self->animationRoot.Get(); slide) rt::Tweens::LocalMoveY(slide, kSecondRestY, self->speedUp * kRestSeconds);
    co_await rt::WaitForSeconds{self->speedUp * kRestSeconds};
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_common_pop_out);
    if (slide = self->animationRoot.Get(); slide)
        rt::Tweens::LocalMoveY(slide, top, self->speedUp * kUpSeconds).SetEase(rt::Ease::InSine);
    // Waits 0.1 seconds longer than the upward move at normal speed, so the board has left before
    // Close runs.
    co_await rt::WaitForSeconds{self->speedUp * kUpWaitSeconds};
    self->Close();
}

void PopupIngameStartSlide::Close() {
    // The callback is moved out before it runs, so it fires once per Set, and one stored during
    // the call is not wiped.
    if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
    Hide();
}

void PopupIngameStartSlide::OnHide() {
    AbstractPopup::OnHide();
    SoundManager& sound = *SoundManager::Instance();
    sound.lobby().bgm().Stop();
    sound.game().bgm().Play(E_BGM::qvr_bgm_in);
    for (const rt::Handle<ClearCondition>& widget : _listActiveClearConditions) {
        if (!widget) continue;
        // Cleared before pooling, so a waiting widget is not left set up for the old level's
        // target.
        widget->Clear();
        widget->gameObject()->SetActive(false);
        _listDeactiveClearConditions.push_back(widget);
    }
    _listActiveClearConditions.clear();
}

void PopupIngameStartSlide::BrimOnDestroy() {
    // Only active widgets need clearing here; pooled ones were cleared in OnHide.
    for (const rt::Handle<ClearCondition>& widget : _listActiveClearConditions)
        if (widget) widget->Clear();
    _listActiveClearConditions.clear();
    AbstractPopup::BrimOnDestroy();
}

void RegisterIngameStartSlideTemplate(rt::AssetLoader& loader) {
    RegisterClearConditionTemplate(loader);
    RegisterPopupTemplate<PopupIngameStartSlide>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupIngameStartSlide", parent);
        // Created before the slide so that it lies behind it. Full anchors with zero size stretch
        // it over the root, and the almost transparent image gives the button a graphic to be hit
        // on.
        rt::RectTransform* bg = MakeRect("ButtonBG", root, {0, 0}, {0, 0});
        bg->SetAnchors({0, 0}, {1, 1});
        bg->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0.01f};
        bg->gameObject()->AddComponent<rt::Button>();
        rt::RectTransform* slide = MakeRect("Slide", root, {520, 300}, {0, 0});
        slide->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        MakeImage("BoardBasic", slide, "ui_panel", {520, 300}, {0, 0});
        MakeImage("BoardBonus", slide, "ui_frame", {520, 300}, {0, 0})->gameObject()->SetActive(false);
        MakeText("Title", slide, {480, 60}, {0, 100}, 40, LocalString("GameStart_Goals"));
        rt::RectTransform* conditions = MakeRect("Conditions", slide, {480, 140}, {0, -30});
        auto* row = conditions->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
        row->spacing = 8;
        row->childAlignment = rt::Alignment::MiddleCenter;
        PassTapsThrough(slide->gameObject());
        root->gameObject()->AddComponent<PopupIngameStartSlide>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
