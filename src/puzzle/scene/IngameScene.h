// The root of the puzzle scene: takes the level the level-start popup loaded when the transition
// has closed, builds and starts it through the engine, shows the engine's popups and interface,
// and decides after a lost or abandoned level between a retry and the lobby.
#pragma once

#include <functional>
#include <string>

#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/IngameSceneLink.h"
#include "runtime/Object.h"
#include "ui/ISceneTransition.h"
#include "ui/SceneBase.h"

class GameEngine;

namespace rt {
class AssetLoader;
class Camera;
class GameObject;
}  // namespace rt

namespace Brimlet {

/// One level start: the level and the chosen start boosters as a bit set.
struct IngameSceneParam : BaseSceneParam {
    enum class IngameState { NONE = 0, LEVEL_START = 1 };
    IngameState state = IngameState::NONE;
    GameLevelData levelData;
    int boosterFlag = 0;
};

class IngameScene : public SceneBase<IngameScene>, public IngameSceneLink {
public:
    rt::Handle<::GameEngine> gameEngine;
    bool bInitUI = false;
    rt::Handle<rt::GameObject> goUICamera;
    rt::Handle<rt::GameObject> goGameCamera;
    rt::Camera* gameCamera() const;

    /// Takes the engine and the cameras below it and registers itself with the transitions.
    void BrimAwake() override;
    void OnDestroy() override;

    // Called by the scene transitions.
    /// The snapshot of the lobby under the cover, both cameras on, the interface hidden.
    void OnSceneReady() override;
    /// The cameras off and the level cleared.
    void EndScene() override;
    /// The interface, then the level held in the game state.
    void StartScene() override;

    // The steps of a level start and clear.
    void StartScene(const BaseSceneParam& param);
    /// Clears the running level and starts the given one, or the game state's when none.
    void RestartScene(const IngameSceneParam* param);
    /// Starts a loaded level; none logs and changes nothing.
    void OnLoadLevelData(const GameLevelData* levelData);
    void StandbyME(const GameLevelData& leveldata, int boosterflag);
    void StartME();
    void ClearME();
    void InitUI() { bInitUI = true; }

    // Requests of the interface and the popups, passed to the engine when there is one.
    void EnableUI(bool enable) override;
    void EnableItemMode(bool enable) override;
    void ForceToQuitGame();
    void ShopItemShopPopup(int itemIdx);

    // The end of a level.
    void CustomHandleQuitFaileGame() override;
    void CustomHandleQuitFaileGameBoard() override;
    /// A retry or the lobby, once the retry board has closed.
    void CustomShowStartPopupCompleted();
    void MoveToLobby() override;
    /// Loads the normal level and starts it; a level that cannot be loaded leads to the lobby.
    void ConsoleLoadLevelFromStreamingAssets(int level) override;

    // What the engine asks of the scene.
    void ShowStartSlide(std::function<void()> onClose) override;
    void ShowTutorial(int index, std::function<void()> onClose) override;
    void ShowOutOfMoves(std::function<void()> onClose) override;
    void ShowQuit(std::function<void()> onHide) override;
    void ShowItemShop(int itemIdx, std::function<void(bool, int)> onClose) override;
    void ShowLevelReward(bool special, int episode, const std::string& taskId, const std::string& rewardListId,
                         std::function<void()> onToLobby, std::function<void()> onNextLevel) override;
    void ShowNextLevelStart(std::function<void(bool)> onComplete) override;
    void ShowUI(bool show) override;
    void SetBlocker(bool isShow) override;
    void ShowLevelClearEffect(std::function<void()> onComplete) override;
    void ShowPiggyBank(std::function<void()> onComplete) override;

    /// Calls made to the scene that tests and the play-through watch: "start", "retry", "lobby".
    static inline std::function<void(const char*)> onFlow;

private:
    /// Loads `level` of its kind and starts it; a level the tables cannot give leads to the lobby.
    void LoadAndStart(int level, Enum_LevelType type);
    void SetCamerasEnabled(bool enabled);
};

/// A scene-wide singleton of the puzzle scene; its set-up does nothing.
class IngameContainer : public SingletonForGameObject<IngameContainer> {};

/// Fits the board camera's orthographic size to the screen's usable aspect.
class IngameScreen : public rt::Component {
public:
    static constexpr float kAspect = 1.77777f;
    static constexpr float kSize = 350.0f;
    void Awake() override;
    /// The size for a screen and its safe area's width.
    static float OrthographicSize(float screenWidth, float screenHeight, float safeWidth);
};

/// Builds the puzzle scene's objects: the board camera, the engine, the interface and the root.
rt::GameObject* BuildIngameScene();
/// The templates of the puzzle scene: its interface and the popups of a level.
void RegisterIngameSceneTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
