/*
 * Builds the puzzle interface as a template and passes level events on to its parts. The template
 * lambda creates the object tree, and the Awake methods find the same parts by path, so a renamed
 * object breaks a lookup without a compile error. Init and Clear bracket a level and forward to
 * the targets, moves, item bar and settings, skipping a part that is absent. The item bar is
 * reached through the hooks in UIItems rather than by its type. The banner and the piggy bank
 * report back through callbacks.
 */
#include "puzzle/scene/UIIngame.h"

#include <memory>
#include <string>
#include <utility>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/SceneParts.h"
#include "puzzle/scene/UIClearConditions.h"
#include "puzzle/scene/UIIngameSetting.h"
#include "puzzle/scene/UILevelMoves.h"
#include "puzzle/skills/UIPiggyBankCollectingEffect.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"

namespace Brimlet {

// A reference that is already set is kept; the others are looked up below this object. For
// example, "Top/Conditions" is the object that carries UIClearConditions, whose own Awake then
// looks for another "Conditions" one level down.
void UIIngame::Awake() {
    rt::Transform* root = transform();
    if (!UIClearCondition) UIClearCondition = FindChildComponent<UIClearConditions>(root, "Top/Conditions");
    // The qualified name is needed: inside the class, UILevelMoves means the member, which hides
    // the type.
    if (!UILevelMoves) UILevelMoves = FindChildComponent<Brimlet::UILevelMoves>(root, "Top/Moves");
    if (!UIIngameSetting) UIIngameSetting = FindChildComponent<Brimlet::UIIngameSetting>(root, "Setting");
    if (!UIItems.parent) {
        if (rt::Transform* items = root->Find("Items")) UIItems.parent = rt::Handle<rt::Transform>(items);
    }
    if (!ItemCover) ItemCover = FindChildObject(root, "ItemCover");
    if (!goBlackBG) goBlackBG = FindChildObject(root, "BlackBG");
    if (!bgImage) bgImage = FindChildComponent<rt::Image>(root, "Top/Background");
    if (!aniLevelClearEffect) aniLevelClearEffect = FindChildComponent<rt::Animator>(root, "LevelClear");
    if (!_piggyBankCollectingEffect) _piggyBankCollectingEffect = FindChildComponent<::UIPiggyBankCollectingEffect>(root, "PiggyBank");
    gameObject()->SetActive(false);
}

void UIIngame::Init() {
    gameObject()->SetActive(true);
    if (UIClearCondition) UIClearCondition->Init();
    if (UILevelMoves) UILevelMoves->Init();
    if (UIItems.init) UIItems.init();
    if (UIIngameSetting) UIIngameSetting->Init();
    SetNormalMode();
    if (bgImage)
        bgImage->sprite = GameState::Instance()->leveldata.level_type == Enum_LevelType::Special ? bonusBG : normalBG;
    SetActiveIf(goBlackBG, false);
}

// Leaves the object active. The banner is hidden here because a level can be cleared while its
// routine is still waiting, and the target view returns in case the level ended in reward mode.
void UIIngame::Clear() {
    if (UIClearCondition) UIClearCondition->Clear();
    if (UILevelMoves) UILevelMoves->Clear();
    if (UIItems.clear) UIItems.clear();
    if (UIIngameSetting) UIIngameSetting->Clear();
    if (aniLevelClearEffect) aniLevelClearEffect->gameObject()->SetActive(false);
    SetNormalMode();
}

void UIIngame::SetEnable(bool enable) {
    if (UILevelMoves) UILevelMoves->SetEnable(enable);
    if (UIItems.setEnable) UIItems.setEnable(enable);
    if (UIIngameSetting) UIIngameSetting->SetEnable(enable);
}

// The item bar has no hook for this mode, so its buttons keep the state from the last SetEnable
// while the cover is up.
void UIIngame::SetEnableItemMode(bool enable) {
    if (UILevelMoves) UILevelMoves->SetEnableItemMode(enable);
    if (UIIngameSetting) UIIngameSetting->SetEnableItemMode(enable);
    SetActiveIf(ItemCover, enable);
}

void UIIngame::SetNormalMode() {
    if (UIClearCondition) UIClearCondition->SetNormalMode();
}

void UIIngame::SetRewardMode() {
    if (UIClearCondition) UIClearCondition->SetRewardMode();
}

void UIIngame::SetBlocker(bool isShow) { SetActiveIf(goBlackBG, isShow); }

void UIIngame::ShowLevelClearEffect(std::function<void()> onComplete) {
    StartRoutine(CoLevelClearEffect(rt::Handle<UIIngame>(this), std::move(onComplete)));
}

// Static, with its parameters by value, so the coroutine frame keeps its own handle and callback
// across the wait instead of a this pointer that may dangle.
rt::Routine UIIngame::CoLevelClearEffect(rt::Handle<UIIngame> self, std::function<void()> onComplete) {
    BGMPlayer& music = SoundManager::Instance()->game().bgm();
    music.Stop();
    music.Play(E_BGM::qvr_jingle_level_clear);
    float seconds = 0;
    if (self->aniLevelClearEffect) {
        self->aniLevelClearEffect->gameObject()->SetActive(true);
        // The wait follows the animator's current state, so the object is activated before the
        // length is read. The template gives that state 2 seconds; without an animator the wait is
        // 0 and the callback still comes.
        seconds = self->aniLevelClearEffect->GetCurrentState().length;
    }
    co_await rt::WaitForSeconds{seconds};
    if (onComplete) onComplete();
    // The handle is checked again because the interface may have gone during the wait or inside
    // the callback. The callback comes first, so the banner is still up while it runs.
    if (self && self->aniLevelClearEffect) self->aniLevelClearEffect->gameObject()->SetActive(false);
}

// With no effect object the callback runs at once, so a caller waiting for it still goes on.
void UIIngame::ShowPiggyBank(std::function<void()> onComplete) {
    if (_piggyBankCollectingEffect) _piggyBankCollectingEffect->Show(std::move(onComplete));
    else if (onComplete) onComplete();
}

namespace {

/// The seconds the level-clear banner shows.
constexpr float kLevelClearSeconds = 2.0f;

// Builds a controller in code: one layer with one state. The warning on the moves uses 0.6 seconds
// looping, the banner 2 seconds without a loop.
std::shared_ptr<const rt::AnimatorController> OneStateController(const char* state, float seconds, bool loop) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({state, nullptr, 1, seconds, loop});
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Anchors at opposite corners with no size delta make the rect follow its parent's size, which
// replaces the size given at creation. The rect is returned so the call can wrap a MakeRect.
rt::RectTransform* Stretch(rt::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

rt::RectTransform* Child(rt::RectTransform* parent, std::string_view path) { return static_cast<rt::RectTransform*>(parent->Find(path)); }

// On and Off share one spot and only On starts active; UIIngameSetting::ShowSwitches later shows
// one of the two. It reaches them by these names, under ButtonBGM and ButtonSFX.
void BuildSwitch(rt::RectTransform* panel, const char* name, rt::Vec2 at, const char* label) {
    rt::Button* button = MakeButton(name, panel, "ui_button_blue", {300, 110}, at);
    rt::RectTransform* rect = static_cast<rt::RectTransform*>(button->transform());
    MakeText("Label", rect, {190, 110}, {-45, 0}, 40, label);
    MakeText("On", rect, {100, 110}, {95, 0}, 40, "on");
    MakeText("Off", rect, {100, 110}, {95, 0}, 40, "off")->gameObject()->SetActive(false);
}

}  // namespace

void RegisterIngameUITemplates(rt::AssetLoader& loader) {
    RegisterClearConditionTemplate(loader);
    // A repeated call leaves the existing template in place. The lambda captures nothing, since it
    // runs at a later instantiation, and so takes its assets from AssetLoader::Current().
    if (loader.HasTemplate(UIIngame::kTemplate)) return;
    loader.RegisterTemplate(UIIngame::kTemplate, [](rt::Transform* parent) {
        rt::RectTransform* root = Stretch(rt::RectTransform::Create(UIIngame::kTemplate, parent));
        // Sized for the reference screen of 1080 by 1920: the smallest label, 36 units, stays
        // 14 pixels high in a window of 768.
        rt::RectTransform* top = MakeRect("Top", root, {960, 280}, {0, 0});
        top->SetAnchors({0.5f, 1}, {0.5f, 1});
        // With a centred pivot the panel's top edge lies 30 units below the screen's top: 170
        // minus half of 280.
        top->SetAnchoredPosition({0, -170});
        MakeImage("Background", top, "ui_panel", {960, 280}, {0, 0});
        rt::RectTransform* moves = MakeRect("Moves", top, {260, 260}, {-330, 0});
        MakeText("LevelLabel", moves, {260, 44}, {0, 98}, 36, "Level");
        MakeText("Level", moves, {260, 50}, {0, 54}, 44);
        MakeText("MovesLabel", moves, {260, 44}, {0, 8}, 36, "Moves");
        MakeText("Moves", moves, {260, 110}, {0, -66}, 96)->gameObject()->AddComponent<rt::Animator>()->SetController(
            OneStateController(UILevelMoves::kWarningState, 0.6f, true));
        // Off at first, so the looping warning does not run from the start.
        Child(moves, "Moves")->gameObject()->GetComponent<rt::Animator>()->SetEnabled(false);
        moves->gameObject()->AddComponent<Brimlet::UILevelMoves>();
        rt::RectTransform* goals = MakeRect("Conditions", top, {640, 260}, {140, 0});
        rt::RectTransform* container = MakeRect("Conditions", goals, {640, 220}, {0, 0});
        auto* row = container->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
        row->spacing = 8;
        row->childAlignment = rt::Alignment::MiddleCenter;
        rt::RectTransform* reward = MakeRect("Reward", goals, {640, 220}, {0, 0});
        MakeImage("Coin", reward, "icon_coin", {140, 140}, {-100, 0});
        MakeText("Count", reward, {260, 140}, {100, 0}, 72, "0");
        reward->gameObject()->SetActive(false);
        MakeText("MaxInfo", goals, {640, 44}, {0, -108}, 36)->gameObject()->SetActive(false);
        goals->gameObject()->AddComponent<UIClearConditions>();

        rt::RectTransform* items = MakeRect("Items", root, {560, 200}, {0, 0});
        items->SetAnchors({0.5f, 0}, {0.5f, 0});
        items->SetAnchoredPosition({0, 150});

        // Later siblings lie in front, so the cover is over Top and Items but under Setting.
        rt::RectTransform* cover = Stretch(MakeRect("ItemCover", root, {0, 0}, {0, 0}));
        cover->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0.3f};
        cover->gameObject()->SetActive(false);

        rt::RectTransform* setting = Stretch(MakeRect("Setting", root, {0, 0}, {0, 0}));
        // Made before the gear and the panel, so it lies behind them and catches the presses
        // beside them.
        rt::RectTransform* blocker = Stretch(MakeRect("Blocker", setting, {0, 0}, {0, 0}));
        blocker->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, UIIngameSetting::kBlockerAlpha};
        blocker->gameObject()->AddComponent<rt::Button>();
        blocker->gameObject()->SetActive(false);
        rt::Button* gear = MakeButton("ButtonMain", setting, "icon_settings", {130, 130}, {0, 0});
        static_cast<rt::RectTransform*>(gear->transform())->SetAnchors({1, 0}, {1, 0});
        static_cast<rt::RectTransform*>(gear->transform())->SetAnchoredPosition({-100, 150});
        rt::RectTransform* panel = MakeRect("Panel", setting, {360, 420}, {0, 0});
        panel->SetAnchors({1, 0}, {1, 0});
        // Clears the gear: the panel's bottom edge is at 440 - 210 = 230, the gear's top edge at
        // 150 + 65 = 215.
        panel->SetAnchoredPosition({-220, 440});
        MakeImage("Frame", panel, "ui_panel", {360, 420}, {0, 0});
        BuildSwitch(panel, "ButtonBGM", {0, 130}, "Music");
        BuildSwitch(panel, "ButtonSFX", {0, 0}, "Sound");
        rt::Button* quit = MakeButton("ButtonQuit", panel, "ui_button_red", {300, 110}, {0, -130});
        MakeButtonLabel("Label", quit, {300, 110}, {0, 0}, 40, LocalString("Quit_Quit"));
        panel->gameObject()->SetActive(false);
        setting->gameObject()->AddComponent<Brimlet::UIIngameSetting>();

        // Lies over the parts made so far, the settings included, while the banner and the piggy
        // bank come later and stay in front.
        rt::RectTransform* black = Stretch(MakeRect("BlackBG", root, {0, 0}, {0, 0}));
        black->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0.5f};
        black->gameObject()->AddComponent<rt::Button>();
        black->gameObject()->SetActive(false);
        rt::Image* banner = MakeImage("LevelClear", root, "ui_panel", {720, 240}, {0, 0});
        MakeText("Text", static_cast<rt::RectTransform*>(banner->transform()), {720, 240}, {0, 0}, 84, "Level Clear!");
        banner->gameObject()->AddComponent<rt::Animator>()->SetController(OneStateController("LevelClear", kLevelClearSeconds, false));
        banner->gameObject()->SetActive(false);
        rt::RectTransform* piggyBank = MakeRect("PiggyBank", root, {10, 10}, {0, 0});
        rt::RectTransform* piggyEffect = MakeRect("Effect", piggyBank, {240, 240}, {0, 0});
        piggyEffect->gameObject()->AddComponent<rt::Animator>()->SetController(
            rt::AssetLoader::Current().LoadAnimator("UIPiggyBankCollectingEffect"));
        MakeText("txtJewelCount", piggyEffect, {240, 60}, {0, -90}, 40, "0");
        piggyBank->gameObject()->AddComponent<::UIPiggyBankCollectingEffect>();

        // Comes last, as Awake looks up the parts above and then turns the object off. The two
        // backgrounds must be set before the first Init reads them.
        UIIngame* ui = root->gameObject()->AddComponent<UIIngame>();
        ui->normalBG = rt::AssetLoader::Current().LoadSprite("ui_panel");
        ui->bonusBG = rt::AssetLoader::Current().LoadSprite("ui_frame");
        return root->gameObject();
    });
}

}  // namespace Brimlet
