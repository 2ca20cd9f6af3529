// The lobby's one-time tutorials for a new player: open the task list, pay the first task, press
// the level button, press play. Each darkens the screen, points a hand at the control to press
// and takes every other touch; pressing the hand presses the control. A tutorial counts as
// watched, on disk, the moment it shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/TransformMonoBehaviour.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

/// One tutorial's hand over the control it points at, with the highlight around that control.
class LobbyTutorialItemBase : public TransformMonoBehaviour {
public:
    /// The string-table id of the speech text; empty for none.
    std::string stringtableId;
    /// The hand.
    rt::Handle<rt::Button> button;
    /// The highlight around the pointed control.
    rt::Handle<rt::GameObject> goMask;
    /// Set by the manager: the end of the tutorial.
    std::function<void()> delegateHide;

    /// Caches the transform and binds the hand.
    void BrimAwake() override;

    /// Shows the hand at `position`, or where the template placed it for the "no position" value.
    virtual void Execute(rt::Vec3 position);
    void Hide() override;
    /// The hand's press: the script layer and the hand go, the tutorial ends; then the item's own
    /// action.
    virtual void OnClickButton();
    bool IsExistScript() const { return !stringtableId.empty(); }
};

/// Opens the task list.
class LobbyTutorialTaskUIClick : public LobbyTutorialItemBase {
public:
    void Execute(rt::Vec3 position) override;
    void OnClickButton() override;
};

/// Pays the task list's first card.
class LobbyTutorialTaskClick : public LobbyTutorialItemBase {
public:
    void OnClickButton() override;
};

/// Presses the level button.
class LobbyTutorialLevelBall : public LobbyTutorialItemBase {
public:
    void OnClickButton() override;
};

/// Presses play in the level-start popup.
class LobbyTutorialGameStart : public LobbyTutorialItemBase {
public:
    void OnClickButton() override;
};

class LobbyTutorialManager : public rt::Component {
public:
    enum class E_Type { TASK_UI_CLICK = 0, TASK_CLICK = 1, LEVEL_BALL = 2, GAME_START = 3 };
    /// The position that leaves an item where its template placed it.
    static constexpr rt::Vec3 kNoPosition{0, 0, -1};
    static constexpr const char* kTemplate = "LobbyTutorialManager";

    // Found in the template.
    /// The four items, by E_Type value.
    std::vector<rt::Handle<LobbyTutorialItemBase>> arrItem;
    /// The full-screen dark blocker.
    rt::Handle<rt::GameObject> goBlackBg;
    rt::Handle<rt::GameObject> goScriptBox;
    rt::Handle<rt::Text> textDesc;
    rt::Handle<rt::Text> textName;

    /// The loaded instance; none until the first due tutorial has loaded it.
    static inline rt::Handle<LobbyTutorialManager> manager;
    /// A lobby tutorial is on screen; the back key is ignored meanwhile.
    static inline bool isPlaying = false;

    /// Finds its parts and makes every item end the tutorial through HideBlockBg.
    void Awake() override;
    void OnDestroy() override;

    /// Shows the tutorial of `type` when it is due, loading the manager first when it is not
    /// loaded; false when it is not due. No position, or kNoPosition, leaves the hand where the
    /// template placed it.
    static bool CheckAndExecute(E_Type type, std::optional<rt::Vec3> position = std::nullopt);
    /// Due: the player has cleared no level yet and has not watched it.
    static bool IsAvailable(E_Type type);

    void ExecuteTutorial(E_Type type, rt::Vec3 position);
    void HideBlockBg();

private:
    /// Starts loading the manager for this request; false when it cannot (logged).
    static bool Load(E_Type type, rt::Vec3 position);

    struct Request {
        E_Type type;
        rt::Vec3 position;
    };
    /// A load is under way: its parent still stands (an engine that ended took both with it).
    static bool IsLoading() { return _pending.has_value() && _loadParent; }

    // The request that started the load; later ones meanwhile wait for their next chance, so
    // one refresh of many cards makes one manager.
    static inline std::optional<Request> _pending;
    static inline rt::Handle<rt::Transform> _loadParent;
};

/// The template "LobbyTutorialManager": the dark blocker, the speech box and the four hands.
void RegisterLobbyTutorialTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
