/*
 * Runs a puzzle level within the scene change and links the engine to its popups and interface.
 * OnSceneReady prepares the view and StartScene hands the level held in GameState to
 * OnLoadLevelData, after which RestartScene clears, prepares and starts it in that order.
 * GameState carries the level, the booster flag and the retry request between these steps. After a
 * lost or abandoned level, CustomShowStartPopupCompleted either loads a level again through
 * LoadAndStart or moves to the lobby. Popups report back through callbacks, so callbacks that need
 * the scene hold it by handle, and OpenPopup has a fallback for a popup that does not open.
 */
#include "puzzle/scene/IngameScene.h"

#include <utility>

#include "foundation/ResourceManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardVisualTemplates.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/IngameUIManager.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupIngameStartSlide.h"
#include "puzzle/scene/PopupTutorial.h"
#include "puzzle/scene/UIIngame.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupReward.h"
#include "sound/SoundManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CaptureBlurredBG.h"
#include "shop/PopupClaimInfiniteLife.h"
#include "ui/PopupClassName.h"
#include "ui/PopupManager.h"
#include "ui/ScreenCanvas.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

GameState* Gs() { return GameState::Instance(); }

// Gives null both when there is no interface manager and when the manager has no interface, so
// callers test the result before using it.
UIIngame* Interface() {
    if (!IngameUIManager::HasInstance()) return nullptr;
    return IngameUIManager::Instance()->uiIngame.Get();
}

// Does nothing unless a watcher has been set in onFlow.
void Flow(const char* step) {
    if (IngameScene::onFlow) IngameScene::onFlow(step);
}

// Opens a popup of the registry and arms it; a popup that cannot be opened runs `missing`, so
// the engine waiting on it goes on.
template <class T, class Arm>
void OpenPopup(Arm arm, std::function<void()> missing) {
    // Both callbacks are moved into the continuation, since the popup may arrive after this call
    // has returned. Whatever they capture must therefore outlive the caller: values or handles,
    // not references to locals.
    PopupManager::Instance()->Show<T>().Then([arm = std::move(arm), missing = std::move(missing)](rt::Handle<T> popup) {
        if (popup) {
            arm(*popup);
            return;
        }
        Debug::LogError("IngameScene: the popup " + std::string(PopupClassName<T>()) + " could not be opened");
        if (missing) missing();
    });
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------------------

void IngameScene::BrimAwake() {
    SceneBase::BrimAwake();
    // The search includes inactive children, and an engine assigned beforehand is kept.
    if (!gameEngine) gameEngine = gameObject()->GetComponentInChildren<::GameEngine>(true);
    // The instance is looked up at each call instead of being captured, so this hook gives null
    // once the scene is gone and OnDestroy need not reset it.
    SceneTransitionManagerRenew::ingameRoot = []() -> ISceneTransition* { return IngameScene::HasInstance() ? IngameScene::Instance() : nullptr; };
    // The hook below is static and can outlive this object; the handle turns a late call into a
    // no-op.
    const rt::Handle<IngameScene> self(this);
    UIIngame::forceToQuitGame = [self] {
        if (self) self->ForceToQuitGame();
    };
}

void IngameScene::OnDestroy() {
    // The engine's link is dropped only while it still points here, so a link already set to
    // another scene stays intact.
    if (gameEngine && gameEngine->scene == this) gameEngine->scene = nullptr;
    UIIngame::forceToQuitGame = nullptr;
    SceneBase::OnDestroy();
}

// Null when the camera object or its camera component is missing; callers have to allow for that.
rt::Camera* IngameScene::gameCamera() const { return goGameCamera ? goGameCamera->GetComponent<rt::Camera>() : nullptr; }

void IngameScene::SetCamerasEnabled(bool enabled) {
    // Either handle may be empty and is then skipped. BuildIngameScene fills only goGameCamera.
    for (const rt::Handle<rt::GameObject>& go : {goUICamera, goGameCamera})
        if (go)
            if (rt::Camera* camera = go->GetComponent<rt::Camera>()) camera->SetEnabled(enabled);
}

// ---- the scene transitions --------------------------------------------------------------------

void IngameScene::OnSceneReady() {
    Show();
    // The snapshot goes up before the cameras come on, and StartScene takes it down again.
    if (CaptureBlurredBG* blurred = CaptureBlurredBG::Instance()) blurred->ShowBluredBG();
    SetCamerasEnabled(true);
    IngameUIManager::Instance()->Hide();
}

void IngameScene::EndScene() {
    // The cameras go off first, so the board is not drawn while its level is being cleared.
    SetCamerasEnabled(false);
    ClearME();
    Hide();
}

void IngameScene::StartScene() {
    // The snapshot stood in for the level under the cover; here it is drawn over the board.
    if (CaptureBlurredBG* blurred = CaptureBlurredBG::Instance()) blurred->HideBluredBG();
    IngameUIManager::Instance()->Show();
    // A gid above 0 marks a level as held. With none, a null pointer is passed on, which
    // OnLoadLevelData logs without starting anything.
    const GameLevelData& held = Gs()->leveldata;
    OnLoadLevelData(held.gid > 0 ? &held : nullptr);
}

// ---- level start and clear --------------------------------------------------------------------

void IngameScene::StartScene(const BaseSceneParam& param) {
    // Only prepares the level; StartME is left to RestartScene. A parameter of another type fails
    // the cast and is ignored.
    if (const auto* start = dynamic_cast<const IngameSceneParam*>(&param)) StandbyME(start->levelData, start->boosterFlag);
}

void IngameScene::OnLoadLevelData(const GameLevelData* levelData) {
    if (!levelData) {
        Debug::LogError("level data is null!!!");
        return;
    }
    IngameSceneParam param;
    param.state = IngameSceneParam::IngameState::LEVEL_START;
    // The level is copied because the pointer may lead to the game state's own level, or to data
    // that lasts only for a loader's callback. RestartScene then works on a value that clearing
    // cannot disturb.
    param.levelData = *levelData;
    // The boosters come from the game state and not from the loaded data, so a retry starts with
    // whatever flag is held there at that moment.
    param.boosterFlag = Gs()->boosterFlag;
    RestartScene(&param);
}

// Clearing has to come first: StandbyME fills the same engine and interface that ClearME empties.
void IngameScene::RestartScene(const IngameSceneParam* param) {
    ClearME();
    if (param) StartScene(*param);
    else if (Gs()->leveldata.gid > 0) StandbyME(Gs()->leveldata, Gs()->boosterFlag);
    StartME();
}

// Also reached before the first level has been prepared, because RestartScene always begins with
// it, and again from EndScene.
void IngameScene::ClearME() {
    if (gameEngine) gameEngine->Clear();
    if (UIIngame* ui = Interface()) ui->Clear();
    SoundManager::Instance()->game().bgm().Stop();
}

// Fills the game state before initialising the interface and the engine, so both find the new
// level there. The argument may be the state's own level, as RestartScene passes it when called
// without a parameter.
void IngameScene::StandbyME(const GameLevelData& leveldata, int boosterflag) {
    InitUI();
    GameState* state = Gs();
    state->leveldata = leveldata;
    state->collectTargets = leveldata.GetCollectData();
    state->SetCurrentLevel(leveldata.gid);
    // Bit k of the flag switches on booster k + 1. For a flag of 5 (binary 101), 5 % 2 is 1, (5 >>
    // 1) % 2 is 0 and (5 >> 2) % 2 is 1, so boosters 1 and 3 are on and booster 2 is off.
    state->booster_1 = (boosterflag >> 0) % 2 == 1;
    state->booster_2 = (boosterflag >> 1) % 2 == 1;
    state->booster_3 = (boosterflag >> 2) % 2 == 1;
    state->boosterApplied = false;
    // The chosen boosters are reported as consumed here, as the level is prepared, and so on each
    // start, including a retry.
    UserData::Instance().itemUserData().OnBoosterConsume(boosterflag);
    if (UIIngame* ui = Interface()) ui->Init();
    if (gameEngine) {
        // The scene link and the camera are set before Init, so the engine has both while it
        // initialises.
        gameEngine->scene = this;
        gameEngine->gameCamera = gameCamera();
        gameEngine->Init();
    }
}

void IngameScene::StartME() {
    LifeManager* lives = LifeManager::Instance();
    // A life is paid at the start and not on losing, so each retry costs another one. Unlimited
    // life skips the charge.
    if (!lives->isUnlimited()) lives->Decrease(1);
    Flow("start");
    if (gameEngine) gameEngine->StartLevel();
}

// ---- requests of the interface ----------------------------------------------------------------

void IngameScene::EnableUI(bool enable) {
    if (UIIngame* ui = Interface()) ui->SetEnable(enable);
}

void IngameScene::EnableItemMode(bool enable) {
    if (UIIngame* ui = Interface()) ui->SetEnableItemMode(enable);
}

void IngameScene::ForceToQuitGame() {
    // The request goes through the engine instead of opening the popup directly; ShowQuit is what
    // opens it.
    if (gameEngine) gameEngine->RequestOpenQuitPopup();
}

void IngameScene::ShopItemShopPopup(int itemIdx) {
    if (gameEngine) gameEngine->RequestOpenItemPopup(itemIdx);
}

// ---- the end of a level -----------------------------------------------------------------------

void IngameScene::CustomHandleQuitFaileGame() {
    const rt::Handle<IngameScene> self(this);
    const auto decide = [self] {
        if (self) self->CustomShowStartPopupCompleted();
    };
    // The same decision runs when the board closes and when it cannot be opened, so a lost level
    // still leads somewhere.
    OpenPopup<PopupGameFail>([decide](PopupGameFail& popup) { popup.Set(decide); }, decide);
}

// Goes straight to the decision, without the fail popup.
void IngameScene::CustomHandleQuitFaileGameBoard() { CustomShowStartPopupCompleted(); }

// Reads the retry request from the game state: without one the player goes to the lobby. A retry
// starts at once if a life is available, and otherwise waits for the answer of a life popup.
void IngameScene::CustomShowStartPopupCompleted() {
    GameState* state = Gs();
    if (!state->isRetryRequested) {
        MoveToLobby();
        return;
    }
    // The request is used up here, so it cannot turn the end of the next level into a retry.
    state->isRetryRequested = false;
    int target = state->leveldata.gid;
    // Keeps the target within the last level: with a maximum of 100, a gid of 120 loads level 100.
    if (target > GameConfig::option.MAX_LEVEL) target = GameConfig::option.MAX_LEVEL;
    const Enum_LevelType type = state->leveldata.level_type;
    LifeManager* lives = LifeManager::Instance();
    // This only checks for a life; StartME takes it once the level has loaded.
    if (lives->CheckLifeAvailable()) {
        Flow("retry");
        LoadAndStart(target, type);
        return;
    }
    const rt::Handle<IngameScene> self(this);
    // Shared by both life popups: true loads the level, false leads to the lobby. The target and
    // type are captured by value because the game state may have changed by the time the popup
    // closes.
    const auto onClose = [self, target, type](bool bPlay) {
        if (!self) return;
        if (!bPlay) {
            self->MoveToLobby();
            return;
        }
        Flow("retry");
        self->LoadAndStart(target, type);
    };
    const auto missing = [onClose] { onClose(false); };
    // The infinite-life gift is offered only at 0 lives and while it has not been received; in the
    // other cases the shop opens. If the popup cannot be opened, it counts as a refusal.
    if (lives->currentLife() != 0 || UserData::Instance().commonData().isReceivedUnlimitedLife)
        OpenPopup<PopupLifeShop>([onClose](PopupLifeShop& shop) { shop.SetEvent(onClose); }, missing);
    else
        OpenPopup<PopupClaimInfiniteLife>([onClose](PopupClaimInfiniteLife& gift) { gift.Set(onClose); }, missing);
}

void IngameScene::MoveToLobby() {
    Flow("lobby");
    SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_LOBBY);
}

void IngameScene::ConsoleLoadLevelFromStreamingAssets(int level) { LoadAndStart(level, Enum_LevelType::Normal); }

void IngameScene::LoadAndStart(int level, Enum_LevelType type) {
    // Loading may finish after the scene has been destroyed, so both callbacks test this handle
    // first.
    const rt::Handle<IngameScene> self(this);
    // The tables give nothing for a level past the last one: the player goes back to the lobby
    // rather than wait on a level that never comes.
    LevelDataLoader::LoadLevelData(
        level,
        [self](const GameLevelData& data) {
            // The pointer is needed only during this call, since OnLoadLevelData copies the level.
            if (self) self->OnLoadLevelData(&data);
        },
        type,
        [self, level](const std::string& reason) {
            Debug::LogError(Format("IngameScene: level {0} cannot be played ({1}); back to the lobby", level, reason));
            if (self) self->MoveToLobby();
        });
}

// ---- what the engine asks of the scene --------------------------------------------------------

void IngameScene::ShowStartSlide(std::function<void()> onClose) {
    // The engine's callback serves as both the close event and the fallback, so the level
    // continues even without the slide. The tutorial, the out-of-moves offer and the quit popup
    // below follow the same pattern.
    OpenPopup<PopupIngameStartSlide>([onClose](PopupIngameStartSlide& slide) { slide.Set(onClose); }, onClose);
}

void IngameScene::ShowTutorial(int index, std::function<void()> onClose) {
    OpenPopup<PopupTutorial>([index, onClose](PopupTutorial& tutorial) { tutorial.Set(index, onClose); }, onClose);
}

void IngameScene::ShowOutOfMoves(std::function<void()> onClose) {
    OpenPopup<PopupIngameOutOfMoves>([onClose](PopupIngameOutOfMoves& offer) { offer.Set(onClose); }, onClose);
}

void IngameScene::ShowQuit(std::function<void()> onHide) {
    OpenPopup<PopupGameQuit>([onHide](PopupGameQuit& quit) { quit.delegateOnHide = onHide; }, onHide);
}

void IngameScene::ShowItemShop(int itemIdx, std::function<void(bool, int)> onClose) {
    // A shop that cannot be opened reports false with the same item index, as the engine still
    // needs an answer.
    OpenPopup<PopupItemShop>([itemIdx, onClose](PopupItemShop& shop) { shop.Set(itemIdx, onClose); },
                             [onClose, itemIdx] { onClose(false, itemIdx); });
}

void IngameScene::ShowLevelReward(bool special, int episode, const std::string& taskId, const std::string& rewardListId,
                                  std::function<void()> onToLobby, std::function<void()> onNextLevel) {
    // The arming lambda captures by value because the ids are references in the signature and may
    // be gone when the popup arrives. If it cannot be opened, the lobby callback runs and not the
    // next-level one.
    OpenPopup<PopupReward>(
        [=](PopupReward& reward) {
            if (special && !taskId.empty()) reward.SetSpecialProp(episode, taskId);
            reward.AddRewards(rewardListId);
            reward.Apply(special ? PopupReward::E_Type::CLEAR_SPECIAL_LEVEL : PopupReward::E_Type::CLEAR_NORMAL_LEVEL, onToLobby, onNextLevel);
        },
        onToLobby);
}

void IngameScene::ShowNextLevelStart(std::function<void(bool)> onComplete) {
    // An unopened popup answers false, so the caller is not left waiting.
    OpenPopup<PopupGameStart>([onComplete](PopupGameStart& start) { start.Set(Enum_LevelType::Normal, onComplete, -1, 0); },
                              [onComplete] { onComplete(false); });
}

void IngameScene::ShowUI(bool show) {
    if (show) IngameUIManager::Instance()->Show();
    else IngameUIManager::Instance()->Hide();
}

void IngameScene::SetBlocker(bool isShow) {
    if (UIIngame* ui = Interface()) ui->SetBlocker(isShow);
}

void IngameScene::ShowLevelClearEffect(std::function<void()> onComplete) {
    // Without an interface there is no effect to wait for, so the callback runs immediately and
    // the end of the level carries on.
    if (UIIngame* ui = Interface()) ui->ShowLevelClearEffect(std::move(onComplete));
    else if (onComplete) onComplete();
}

void IngameScene::ShowPiggyBank(std::function<void()> onComplete) {
    if (UIIngame* ui = Interface()) ui->ShowPiggyBank(std::move(onComplete));
    else if (onComplete) onComplete();
}

// ---- the board camera -------------------------------------------------------------------------

float IngameScreen::OrthographicSize(float screenWidth, float screenHeight, float safeWidth) {
    // The safe area's inset is taken off twice, as if both sides had it, which keeps the fit
    // symmetrical: a width of 2340 with a safe width of 2252 leaves 2340 - 2 * 88 = 2164.
    const float usable = screenWidth - 2 * (screenWidth - safeWidth);
    const float aspect = usable / screenHeight;
    // Narrower screens get a larger size, so the board's full width still fits; wider ones keep
    // kSize. At 1024 x 768 without an inset the aspect is about 1.333, giving 1.77777 / 1.333 *
    // 350, or about 467.
    return aspect < kAspect ? kAspect / aspect * kSize : kSize;
}

void IngameScreen::Awake() {
    rt::Camera* camera = gameObject()->GetComponent<rt::Camera>();
    if (!camera) {
        Debug::LogError("IngameScreen: the board camera's object has no camera component");
        return;
    }
    // Computed once from the screen as it is on waking; nothing in this class follows a later
    // change of size.
    camera->orthographicSize =
        OrthographicSize(static_cast<float>(rt::Screen::width()), static_cast<float>(rt::Screen::height()), rt::Screen::safeArea().width);
}

// ---- the scene's objects ----------------------------------------------------------------------

rt::GameObject* BuildIngameScene() {
    rt::GameObject* root = rt::GameObject::Create("IngameScene");
    root->AddComponent<IngameContainer>();
    rt::GameObject::Create("Resources", root->transform())->AddComponent<ResourceManager>(BoardVisualTemplates::Make());

    rt::GameObject* cameraObject = rt::GameObject::Create("GameCamera", root->transform());
    // The board rests GAMEBOARD_POSITION_OFFSET_X to the right of the engine's origin, at the
    // board's scale; the camera looks at it there, so the board stands centred under the interface.
    cameraObject->transform()->SetLocalPosition({Board::GAMEBOARD_POSITION_OFFSET_X * GameEngineConfig::TEST_SCALE, 0, -10});
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->backgroundColor = {0.12f, 0.14f, 0.22f, 1};
    // After the lobby's house camera, which stays in the scene list while the puzzle plays.
    camera->depth = 2;
    // Has to follow the camera component, which IngameScreen looks up on this same object when it
    // wakes.
    cameraObject->AddComponent<IngameScreen>();
    // Stays off until OnSceneReady switches the cameras on.
    camera->SetEnabled(false);

    rt::GameObject* engineObject = rt::GameObject::Create("GameEngine", root->transform());
    rt::GameObject* container = rt::GameObject::Create("BOARD_CONTAINER", engineObject->transform());
    rt::GameObject::Create("TOUCH_LAYER", container->transform());
    engineObject->AddComponent<::GameEngine>()->gameCamera = camera;

    rt::RectTransform* canvasRect = rt::RectTransform::Create("IngameUICanvas", root->transform());
    rt::Canvas* canvas = AddScreenCanvas(canvasRect->gameObject());
    // The interface starts hidden; StartScene shows it through IngameUIManager.
    canvas->SetEnabled(false);
    rt::AssetLoader& assets = rt::AssetLoader::Current();
    // Without the template there is no interface object, and Interface() then gives null to its
    // callers.
    if (assets.HasTemplate(UIIngame::kTemplate)) assets.Instantiate(UIIngame::kTemplate, canvasRect);
    canvasRect->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    // The manager gives the interface its one item bar as it wakes.
    canvasRect->gameObject()->AddComponent<IngameUIManager>();

    // Added after the engine, so BrimAwake finds it when searching below the root.
    auto* scene = root->AddComponent<IngameScene>();
    scene->goGameCamera = cameraObject;
    // The root waits hidden until the first move into the puzzle.
    root->SetActive(false);
    return root;
}

void RegisterIngameSceneTemplates(rt::AssetLoader& loader) {
    // Each once, whoever registered it first.
    const auto once = [&loader](std::string_view name, void (*registerTemplate)(rt::AssetLoader&)) {
        if (!loader.HasTemplate(name)) registerTemplate(loader);
    };
    // One template name stands for the whole interface registration: if it is present, the
    // registering function is not run at all.
    once(UIIngame::kTemplate, RegisterIngameUITemplates);
    once(PopupClassName<PopupIngameStartSlide>(), RegisterIngameStartSlideTemplate);
    once(PopupClassName<PopupTutorial>(), RegisterPopupTutorialTemplate);
    once(PopupClassName<PopupGameFail>(), RegisterGameFailTemplate);
    once(PopupClassName<PopupGameQuit>(), RegisterGameQuitTemplate);
    once(PopupClassName<PopupIngameOutOfMoves>(), RegisterIngameOutOfMovesTemplate);
}

}  // namespace Brimlet
