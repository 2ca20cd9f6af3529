// The lobby's way into the puzzle: the level button with the next level's number, its lock once
// every level has been played, and the bonus-level button of an open special level.
#pragma once

#include "lobby/LobbyUI.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class LobbyUILevelBall : public LobbyUIElementButton {
public:
    rt::Handle<rt::Text> textLevel;
    /// Shown in place of the number when no level is left.
    rt::Handle<rt::GameObject> lockObject;
    rt::Handle<rt::GameObject> goBonusLevelButton;
    rt::Handle<rt::Button> _buttonLock;

    void BrimAwake() override;
    /// Refreshes the number or the lock and the bonus button; the level's data starts loading.
    void Show() override;
    void SetLevelText();
    void CheckBonusLevel();
    void OnClickButton() override;
    void OnClickLock();
    /// Opens the level-start popup; `specialLevel` is -1 for a normal level.
    void OpenStartPopup(Enum_LevelType type, int specialLevel);
    void ForTutorial() { OnClickButton(); }
    static void ShowComingSoonPopup();
};

class LobbyUIBonusLevelBall : public rt::Component {
public:
    /// The button; the one on this object when the scene set none.
    rt::Handle<rt::Button> button;

    void Awake() override;
    void OnClickSpecialLevelBall();
    void OpenStartPopup(int specialLevel);
};

/// Opens the level-start popup for a level of `type` with `button` disabled meanwhile; on play,
/// the lobby behind a blur and the scene change to the puzzle.
void OpenLevelStartPopup(const rt::Handle<rt::Button>& button, Enum_LevelType type, int specialLevel);

}  // namespace Brimlet
