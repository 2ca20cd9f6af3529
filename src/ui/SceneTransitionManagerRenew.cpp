/*
 * Runs the overlays that cover a change of scene. ChangeScene picks a transition, whose Show or
 * Hide calls back into PlayTransition or CloseTransition, and these start a routine that walks the
 * effect list. Starting to play or close first stops both routines, so the two share the effects
 * in turn. The callback flag travels the whole way and decides whether the scene roots are told;
 * the routines find those roots through the previous and current scene types, which must therefore
 * be set before a transition starts.
 */
#include "ui/SceneTransitionManagerRenew.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Utility.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/TransitionEffects.h"
#include "ui/PopupCommon.h"
#include "ui/ScreenCanvas.h"

namespace Brimlet {
namespace {

// Over the popups, under the input cover.
constexpr int kSortingOrder = 90;

rt::RectTransform* FullScreen(const char* name, rt::Transform* parent) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched, a size delta of zero means exactly the parent's size.
    rect->SetSizeDelta({0, 0});
    return rect;
}

rt::Image* Fill(rt::RectTransform* rect, rt::Color colour) {
    rt::Image* image = rect->gameObject()->AddComponent<rt::Image>();
    image->color = colour;
    return image;
}

// Its text is read from the string table when a transition plays: the manager may be made
// before the tables are loaded.
rt::Text* Label(SceneTransitionManagerRenew& manager, const char* name, rt::Transform* parent, rt::Vec2 at, const std::string& textId) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({900, 80});
    rt::Text* text = rect->gameObject()->AddComponent<rt::Text>();
    manager.AddLabel(text, textId);
    text->fontSize = 44;
    text->alignment = rt::TextAlignment::MiddleCenter;
    return text;
}

// Timed states without curves: the effect stands while its state plays.
std::shared_ptr<const rt::AnimatorController> StatesOf(std::initializer_list<const char*> names, float seconds) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    // Every controller starts its list with this state of zero length; the named states after it
    // all last the same number of seconds.
    layer.states.push_back({"Idle", nullptr, 1, 0, false});
    for (const char* name : names) layer.states.push_back({name, nullptr, 1, seconds, false});
    controller->layers.push_back(std::move(layer));
    return controller;
}

rt::Animator* AnimatorOn(rt::GameObject* go, std::shared_ptr<const rt::AnimatorController> controller) {
    rt::Animator* animator = go->AddComponent<rt::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

// T must have an animator field. The animator sits on the same object as the effect, and each of
// its states lasts 0.05 seconds.
template <class T>
T* Overlay(const char* name, rt::Transform* parent, rt::Color colour, std::initializer_list<const char*> states) {
    rt::RectTransform* rect = FullScreen(name, parent);
    Fill(rect, colour);
    T* effect = rect->gameObject()->AddComponent<T>();
    effect->animator = AnimatorOn(rect->gameObject(), StatesOf(states, 0.05f));
    return effect;
}

// The effects of the container's transition layer: what the scene editor would have placed.
void BuildEffects(SceneTransitionManagerRenew& manager) {
    rt::GameObject* root = manager.gameObject();
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", root->transform());
    // Laid out at the interface's design size like the other screens, so the tips fit the window.
    AddScreenCanvas(canvas->gameObject(), kSortingOrder);
    rt::Transform* parent = canvas;

    // This and the effects below are siblings under one canvas, so creation order is stacking
    // order: the touch blocker lies at the back and the tooltip in front of the curtain. Moving a
    // block changes what covers what.
    rt::RectTransform* touch = FullScreen("TouchBlocker", parent);
    // Fully transparent: it is there for touches, not for show. PlayTransition switches it on and
    // CloseRoutine switches it off.
    Fill(touch, {0, 0, 0, 0});
    manager.goTouchBlocker = touch->gameObject();

    rt::RectTransform* blocker = FullScreen("TransitionBlocker", parent);
    auto* tsBlocker = blocker->gameObject()->AddComponent<TransitionBlocker>();
    tsBlocker->target = Fill(blocker, {0, 0, 0, 0});
    manager.tsBlocker = tsBlocker;

    rt::RectTransform* curtain = FullScreen("TransitionFullScreen", parent);
    auto* tsFullScreen = curtain->gameObject()->AddComponent<TransitionFullScreen>();
    rt::RectTransform* curtainArt = FullScreen("Curtain", curtain);
    Fill(curtainArt, {0.16f, 0.12f, 0.22f, 1});
    Label(manager, "Logo", curtainArt, {0, 80}, "Loading_1");
    // The animator goes on the art, a child of the effect's own object, and the logo is a child of
    // that art.
    tsFullScreen->animator = AnimatorOn(curtainArt->gameObject(), StatesOf({"FX_IngameLoading_In_Tip", "FX_IngameLoading_Out_Tip",
                                                                            "FX_IngameLoading_Logo_In", "FX_IngameLoading_Logo_Out"},
                                                                           0.3f));
    manager.tsFullScreen = tsFullScreen;

    rt::RectTransform* tooltip = FullScreen("TransitionLoadingTooltip", parent);
    auto* tsTooltip = tooltip->gameObject()->AddComponent<TransitionLoadingTooltip>();
    rt::RectTransform* icon = rt::RectTransform::Create("LoadingIcon", tooltip);
    icon->SetAnchoredPosition({0, -300});
    icon->SetSizeDelta({120, 120});
    rt::Image* clock = Fill(icon, rt::Color::White());
    // The sprite is optional; without it the icon stays a plain white square.
    if (rt::AssetLoader& loader = rt::AssetLoader::Current(); loader.HasSprite("icon_timed")) clock->sprite = loader.LoadSprite("icon_timed");
    tsTooltip->target = icon->gameObject();
    // The tips read on a dark band whatever the screen behind them shows.
    rt::RectTransform* band = rt::RectTransform::Create("TipBand", tooltip);
    band->SetAnchoredPosition({0, -200});
    band->SetSizeDelta({1080, 120});
    Fill(band, {0, 0, 0, 0.6f});
    rt::Text* loading = Label(manager, "LoadingText", tooltip, {0, -400}, "Loading_1");
    tsTooltip->cgLoadingTxt = loading->gameObject()->AddComponent<rt::CanvasGroup>();
    // Row "Loading_1" is the loading text, so the tips begin at 2: the first is the object "Tip_2"
    // with the row "Loading_2", the last "Tip_5" with "Loading_5". They share one position and
    // start inactive, since two shown together would overlap.
    for (int i = 2; i <= 5; ++i) {
        const std::string name = "Tip_" + std::to_string(i);
        rt::Text* tip = Label(manager, name.c_str(), tooltip, {0, -200}, "Loading_" + std::to_string(i));
        tip->gameObject()->SetActive(false);
        tsTooltip->listTips.emplace_back(tip->gameObject());
    }
    manager.tsLoadingTooltip = tsTooltip;

    manager.tsMoveEpisode = Overlay<TransitionMoveEpisode>("TransitionMoveEpisode", parent, {0.95f, 0.93f, 0.88f, 1},
                                                         {"FX_EpisodeMove_IN", "FX_EpisodeMove_Out"});
    manager.tsWhiteBg = Overlay<TransitionWhiteBg>("TransitionWhiteBg", parent, {1, 1, 1, 1}, {"FX_WhiteBgIn", "FX_WhiteBgOut"});
    // Done last, because it must reach every child built above.
    Utility::SetLayerObjAndChild(root, "UI");
}

void SetObjectActive(const rt::Handle<TransitionComponentBase>& effect, bool active) {
    if (effect) effect->gameObject()->SetActive(active);
}

// Used for the log message in ChangeScene; a value outside the enum gives "?".
const char* SceneName(SceneType type) {
    switch (type) {
        case SceneType::E_NONE: return "E_NONE";
        case SceneType::E_LOBBY: return "E_LOBBY";
        case SceneType::E_INGAME: return "E_INGAME";
        case SceneType::E_MOVE_EPISODE: return "E_MOVE_EPISODE";
        case SceneType::E_WHITE_BG: return "E_WHITE_BG";
    }
    return "?";
}

}  // namespace

void SceneTransitionManagerRenew::BrimAwake() {
    // One effect assigned beforehand is enough to skip the building, so assigned effects are never
    // replaced or doubled.
    if (!tsFullScreen && !tsBlocker && !tsLoadingTooltip && !tsMoveEpisode && !tsWhiteBg) BuildEffects(*this);
    gameObject()->SetActive(false);
    for (const auto* effect : {&tsFullScreen, &tsBlocker, &tsLoadingTooltip, &tsMoveEpisode, &tsWhiteBg}) SetObjectActive(*effect, false);
    // The run is taken to start in the lobby, so a first ChangeScene(E_INGAME) is seen as lobby to
    // ingame and gets the curtain.
    _currentSceneType = SceneType::E_LOBBY;
}

// A real change of scene: it moves the scene types on and tells the roots. A pair other than lobby
// to ingame or back, such as lobby to lobby, is logged but still goes ahead with the default
// transition, whose empty list shows no effect.
void SceneTransitionManagerRenew::ChangeScene(SceneType type) {
    _prevSceneType = _currentSceneType;
    _currentSceneType = type;
    SceneTransitionType transition = SceneTransitionType::E_DEFAULT;
    if (_prevSceneType == SceneType::E_LOBBY && type == SceneType::E_INGAME) transition = SceneTransitionType::E_LOBBY_TO_INGAME;
    else if (_prevSceneType == SceneType::E_INGAME && type == SceneType::E_LOBBY) transition = SceneTransitionType::E_INGAME_TO_LOBBY;
    else
        Debug::LogError(std::string("SceneTransitionManagerRenew: an unintended scene change from ") + SceneName(_prevSceneType) + " to " +
                        SceneName(type));
    ShowTransition(transition, true, true);
}

// Raises or lowers an overlay within the current scene. The scene types stay untouched and the
// callback flag is false, so no root is told. A type other than the two below falls back to the
// default transition.
void SceneTransitionManagerRenew::ChangeScene(SceneType type, bool bShow) {
    SceneTransitionType transition = SceneTransitionType::E_DEFAULT;
    if (type == SceneType::E_MOVE_EPISODE) {
        transition = SceneTransitionType::E_MOVE_EPISODE;
        _bMoveEpisodeShown = bShow;
    } else if (type == SceneType::E_WHITE_BG) {
        transition = SceneTransitionType::E_WHITE_BG;
    }
    ShowTransition(transition, bShow, false);
}

void SceneTransitionManagerRenew::ShowTransition(SceneTransitionType type, bool bShow, bool bCallback) {
    // Set before Show, because OpenRoutine closes whatever transition this points to. The pointer
    // does not own it; dicTransition does.
    _currentTransitionMap = GetTransitionMap(type);
    if (bShow) _currentTransitionMap->Show(bCallback);
    else _currentTransitionMap->Hide(bCallback);
}

bool SceneTransitionManagerRenew::IsShow() const { return gameObject()->activeInHierarchy(); }

// Each transition is made on first request and kept, so its address stays valid while the map
// grows and later changes reuse it.
SceneTransitionBase* SceneTransitionManagerRenew::GetTransitionMap(SceneTransitionType type) {
    if (const auto found = dicTransition.find(type); found != dicTransition.end()) return found->second.get();
    std::unique_ptr<SceneTransitionBase> transition;
    switch (type) {
        case SceneTransitionType::E_DEFAULT: transition = std::make_unique<SceneTransitionDefault>(); break;
        case SceneTransitionType::E_LOBBY_TO_INGAME: transition = std::make_unique<SceneTransitionLobbyIngame>(); break;
        case SceneTransitionType::E_INGAME_TO_LOBBY: transition = std::make_unique<SceneTransitionIngameLobby>(); break;
        case SceneTransitionType::E_MOVE_EPISODE: transition = std::make_unique<SceneTransitionMoveEpisode>(); break;
        case SceneTransitionType::E_WHITE_BG: transition = std::make_unique<SceneTransitionWhiteBg>(); break;
    }
    // The stored callbacks hold a handle instead of a bare pointer and do nothing once the manager
    // has been freed.
    const rt::Handle<SceneTransitionManagerRenew> self(this);
    transition->Initialize(
        type,
        [self](const std::vector<TransitionEffectType>& list, bool bCallback) {
            if (self) self->PlayTransition(list, bCallback);
        },
        [self](const std::vector<TransitionEffectType>& list, bool bCallback) {
            if (self) self->CloseTransition(list, bCallback);
        });
    SceneTransitionBase* made = transition.get();
    dicTransition.emplace(type, std::move(transition));
    return made;
}

// May give null for an effect that was not assigned; both routines skip such an entry and carry on
// with the list.
TransitionComponentBase* SceneTransitionManagerRenew::GetEffectComponenet(TransitionEffectType type) const {
    switch (type) {
        case TransitionEffectType::E_BLOCKER: return tsBlocker.Get();
        case TransitionEffectType::E_FULL_SCREEN: return tsFullScreen.Get();
        case TransitionEffectType::E_LOADING_TOOLTIP: return tsLoadingTooltip.Get();
        case TransitionEffectType::E_MOVE_EPISODE: return tsMoveEpisode.Get();
        case TransitionEffectType::E_WHITE_BG: return tsWhiteBg.Get();
    }
    return nullptr;
}

// The root is asked for on each call and not kept, so the answer follows the scenes as they come
// and go. Overlay types and an unset function give null, which every caller checks.
ISceneTransition* SceneTransitionManagerRenew::GetIScene(SceneType type) {
    if (type == SceneType::E_LOBBY && lobbyRoot) return lobbyRoot();
    if (type == SceneType::E_INGAME && ingameRoot) return ingameRoot();
    return nullptr;
}

void SceneTransitionManagerRenew::StopTransitionRoutines() {
    StopRoutine(_openRoutine);
    StopRoutine(_closeRoutine);
    _openRoutine = {};
    _closeRoutine = {};
}

void SceneTransitionManagerRenew::AddLabel(rt::Text* text, std::string textId) { _labels.emplace_back(text, std::move(textId)); }

void SceneTransitionManagerRenew::PlayTransition(const std::vector<TransitionEffectType>& list, bool bCallback) {
    // Done on every play, so a change of language shows up the next time.
    for (const auto& [text, id] : _labels)
        if (text) text->SetText(LocalString(id));
    // BrimAwake and a finished close leave the object inactive, so it is switched on before the
    // routine starts. Touches are blocked from here, before the first effect shows.
    gameObject()->SetActive(true);
    if (goTouchBlocker) goTouchBlocker->SetActive(true);
    StopTransitionRoutines();
    _openRoutine = StartRoutine(OpenRoutine(list, bCallback));
}

// The list is taken by value because the routine outlives the call: a reference would point into
// the transition's own list, which ApplyEffectList can rewrite while the routine waits.
rt::Routine SceneTransitionManagerRenew::OpenRoutine(std::vector<TransitionEffectType> list, bool bCallback) {
    for (const TransitionEffectType type : list) {
        const rt::Handle<TransitionComponentBase> effect(GetEffectComponenet(type));
        if (!effect) continue;
        effect->gameObject()->SetActive(true);
        // Effects open one after another: for {E_FULL_SCREEN, E_LOADING_TOOLTIP} the tooltip is
        // activated only when the curtain's Show() has finished.
        co_await effect->Show();
    }
    // An overlay ends here and stays up, with touches blocked, until it is closed by a separate
    // call.
    if (!bCallback) co_return;
    // The close starts first: with nothing to hide, the entered scene starts before the others
    // are told.
    if (_currentTransitionMap) _currentTransitionMap->Hide();
    // The Hide() above has called StopTransitionRoutines while this routine was still running, so
    // nothing from here on may wait.
    if (ISceneTransition* prev = GetIScene(_prevSceneType)) prev->EndScene();
    if (ISceneTransition* next = GetIScene(_currentSceneType)) next->OnSceneReady();
}

void SceneTransitionManagerRenew::CloseTransition(const std::vector<TransitionEffectType>& list, bool bCallback) {
    StopTransitionRoutines();
    // Also the path for hiding an overlay that was never shown. StartScene, if asked for, then
    // runs within this call instead of at the end of a routine.
    if (!gameObject()->activeInHierarchy()) {
        // Nothing is on screen: the close has nothing to wait for.
        _currentTransitionMap = nullptr;
        if (bCallback)
            if (ISceneTransition* next = GetIScene(_currentSceneType)) next->StartScene();
        return;
    }
    _closeRoutine = StartRoutine(CloseRoutine(list, bCallback));
}

rt::Routine SceneTransitionManagerRenew::CloseRoutine(std::vector<TransitionEffectType> list, bool bCallback) {
    // Reverse order keeps the screen covered to the end: with {E_FULL_SCREEN, E_LOADING_TOOLTIP}
    // the tooltip goes first and the curtain last.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const rt::Handle<TransitionComponentBase> effect(GetEffectComponenet(*it));
        if (!effect) continue;
        co_await effect->Hide();
        // Checked again because the effect may have been freed during the wait.
        if (effect) effect->gameObject()->SetActive(false);
    }
    // Only the pointer is cleared; the transition itself stays in dicTransition for the next use.
    _currentTransitionMap = nullptr;
    if (goTouchBlocker) goTouchBlocker->SetActive(false);
    // This switches off the object the routine runs on, so the remaining step must follow without
    // a wait. StartScene comes last, when the cover and the touch blocker are already gone.
    gameObject()->SetActive(false);
    if (bCallback)
        if (ISceneTransition* next = GetIScene(_currentSceneType)) next->StartScene();
}

}  // namespace Brimlet
