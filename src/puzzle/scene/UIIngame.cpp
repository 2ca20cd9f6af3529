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

namespace Brimlet {

void UIIngame::Awake() {
    rt::Transform* root = transform();
    if (!UIClearCondition) UIClearCondition = FindChildComponent<UIClearConditions>(root, "Top/Conditions");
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

rt::Routine UIIngame::CoLevelClearEffect(rt::Handle<UIIngame> self, std::function<void()> onComplete) {
    BGMPlayer& music = SoundManager::Instance()->game().bgm();
    music.Stop();
    music.Play(E_BGM::qvr_jingle_level_clear);
    float seconds = 0;
    if (self->aniLevelClearEffect) {
        self->aniLevelClearEffect->gameObject()->SetActive(true);
        seconds = self->aniLevelClearEffect->GetCurrentState().length;
    }
    co_await rt::WaitForSeconds{seconds};
    if (onComplete) onComplete();
    if (self && self->aniLevelClearEffect) self->aniLevelClearEffect->gameObject()->SetActive(false);
}

void UIIngame::ShowPiggyBank(std::function<void()> onComplete) {
    if (_piggyBankCollectingEffect) _piggyBankCollectingEffect->Show(std::move(onComplete));
    else if (onComplete) onComplete();
}

namespace {

/// The seconds the level-clear banner shows.
constexpr float kLevelClearSeconds = 2.0f;

std::shared_ptr<const rt::AnimatorController> OneStateController(const char* state, float seconds, bool loop) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({state, nullptr, 1, seconds, loop});
    controller->layers.push_back(std::move(layer));
    return controller;
}

rt::RectTransform* Stretch(rt::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

rt::RectTransform* Child(rt::RectTransform* parent, std::string_view path) { return static_cast<rt::RectTransform*>(parent->Find(path)); }

void BuildSwitch(rt::RectTransform* panel, const char* name, rt::Vec2 at, const char* label) {
    rt::Button* button = MakeButton(name, panel, "ui_button_blue", {200, 80}, at);
    rt::RectTransform* rect = static_cast<rt::RectTransform*>(button->transform());
    MakeText("Label", rect, {120, 80}, {-30, 0}, 26, label);
    MakeText("On", rect, {70, 80}, {65, 0}, 26, "on");
    MakeText("Off", rect, {70, 80}, {65, 0}, 26, "off")->gameObject()->SetActive(false);
}

}  // namespace

void RegisterIngameUITemplates(rt::AssetLoader& loader) {
    RegisterClearConditionTemplate(loader);
    if (loader.HasTemplate(UIIngame::kTemplate)) return;
    loader.RegisterTemplate(UIIngame::kTemplate, [](rt::Transform* parent) {
        rt::RectTransform* root = Stretch(rt::RectTransform::Create(UIIngame::kTemplate, parent));
        rt::RectTransform* top = MakeRect("Top", root, {520, 170}, {0, 0});
        top->SetAnchors({0.5f, 1}, {0.5f, 1});
        top->SetAnchoredPosition({0, -95});
        MakeImage("Background", top, "ui_panel", {520, 170}, {0, 0});
        rt::RectTransform* moves = MakeRect("Moves", top, {150, 150}, {-175, 0});
        MakeText("LevelLabel", moves, {150, 30}, {0, 55}, 20, "Level");
        MakeText("Level", moves, {150, 34}, {0, 28}, 26);
        MakeText("MovesLabel", moves, {150, 26}, {0, -2}, 20, "Moves");
        MakeText("Moves", moves, {150, 70}, {0, -40}, 56)->gameObject()->AddComponent<rt::Animator>()->SetController(
            OneStateController(UILevelMoves::kWarningState, 0.6f, true));
        Child(moves, "Moves")->gameObject()->GetComponent<rt::Animator>()->SetEnabled(false);
        moves->gameObject()->AddComponent<Brimlet::UILevelMoves>();
        rt::RectTransform* goals = MakeRect("Conditions", top, {340, 150}, {80, 0});
        rt::RectTransform* container = MakeRect("Conditions", goals, {340, 130}, {0, 0});
        auto* row = container->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
        row->spacing = 4;
        row->childAlignment = rt::Alignment::MiddleCenter;
        rt::RectTransform* reward = MakeRect("Reward", goals, {340, 130}, {0, 0});
        MakeImage("Coin", reward, "icon_coin", {80, 80}, {-60, 0});
        MakeText("Count", reward, {160, 80}, {60, 0}, 44, "0");
        reward->gameObject()->SetActive(false);
        MakeText("MaxInfo", goals, {340, 30}, {0, -60}, 20)->gameObject()->SetActive(false);
        goals->gameObject()->AddComponent<UIClearConditions>();

        rt::RectTransform* items = MakeRect("Items", root, {400, 130}, {0, 0});
        items->SetAnchors({0.5f, 0}, {0.5f, 0});
        items->SetAnchoredPosition({-50, 80});

        rt::RectTransform* cover = Stretch(MakeRect("ItemCover", root, {0, 0}, {0, 0}));
        cover->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0.3f};
        cover->gameObject()->SetActive(false);

        rt::RectTransform* setting = Stretch(MakeRect("Setting", root, {0, 0}, {0, 0}));
        rt::RectTransform* blocker = Stretch(MakeRect("Blocker", setting, {0, 0}, {0, 0}));
        blocker->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, UIIngameSetting::kBlockerAlpha};
        blocker->gameObject()->AddComponent<rt::Button>();
        blocker->gameObject()->SetActive(false);
        rt::Button* gear = MakeButton("ButtonMain", setting, "icon_settings", {90, 90}, {0, 0});
        static_cast<rt::RectTransform*>(gear->transform())->SetAnchors({1, 0}, {1, 0});
        static_cast<rt::RectTransform*>(gear->transform())->SetAnchoredPosition({-60, 80});
        rt::RectTransform* panel = MakeRect("Panel", setting, {240, 300}, {0, 0});
        panel->SetAnchors({1, 0}, {1, 0});
        panel->SetAnchoredPosition({-140, 290});
        MakeImage("Frame", panel, "ui_panel", {240, 300}, {0, 0});
        BuildSwitch(panel, "ButtonBGM", {0, 90}, "Music");
        BuildSwitch(panel, "ButtonSFX", {0, 0}, "Sound");
        rt::Button* quit = MakeButton("ButtonQuit", panel, "ui_button_red", {200, 80}, {0, -90});
        MakeText("Label", static_cast<rt::RectTransform*>(quit->transform()), {200, 80}, {0, 0}, 26, "Quit");
        panel->gameObject()->SetActive(false);
        setting->gameObject()->AddComponent<Brimlet::UIIngameSetting>();

        rt::RectTransform* black = Stretch(MakeRect("BlackBG", root, {0, 0}, {0, 0}));
        black->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0.5f};
        black->gameObject()->AddComponent<rt::Button>();
        black->gameObject()->SetActive(false);
        rt::Image* banner = MakeImage("LevelClear", root, "ui_panel", {480, 160}, {0, 0});
        MakeText("Text", static_cast<rt::RectTransform*>(banner->transform()), {480, 160}, {0, 0}, 56, "Level Clear!");
        banner->gameObject()->AddComponent<rt::Animator>()->SetController(OneStateController("LevelClear", kLevelClearSeconds, false));
        banner->gameObject()->SetActive(false);
        rt::RectTransform* piggyBank = MakeRect("PiggyBank", root, {10, 10}, {0, 0});
        rt::RectTransform* piggyEffect = MakeRect("Effect", piggyBank, {240, 240}, {0, 0});
        piggyEffect->gameObject()->AddComponent<rt::Animator>()->SetController(
            rt::AssetLoader::Current().LoadAnimator("UIPiggyBankCollectingEffect"));
        MakeText("txtJewelCount", piggyEffect, {240, 60}, {0, -90}, 36, "0");
        piggyBank->gameObject()->AddComponent<::UIPiggyBankCollectingEffect>();

        UIIngame* ui = root->gameObject()->AddComponent<UIIngame>();
        ui->normalBG = rt::AssetLoader::Current().LoadSprite("ui_panel");
        ui->bonusBG = rt::AssetLoader::Current().LoadSprite("ui_frame");
        return root->gameObject();
    });
}

}  // namespace Brimlet
