// The interface's level number and moves left, with the low-moves warning that plays once per
// level when the count first reaches five.
#pragma once

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class Animator;
class Text;
}  // namespace rt

namespace Brimlet {

class UILevelMoves : public rt::Component {
public:
    /// The moves count at which the warning plays.
    static constexpr int kWarningMoves = 5;
    static constexpr const char* kWarningState = "Moveani";

    void Awake() override;
    void OnDestroy() override { RegisterRelatedEvents(false); }

    void Init();
    void Clear();
    /// Subscribes to or leaves the game state's moves and combo events, once either way.
    void RegisterRelatedEvents(bool enabled);
    void OnChangeMove();
    void OnChangeLevel();
    void OnChangeCombo() {}
    void SetEnable(bool) {}
    void SetEnableItemMode(bool) {}

    int intCurrentMoves = 0, intCurrentLevel = 0;
    rt::Handle<rt::Text> textLevel, textMove;
    rt::Handle<rt::Animator> aniLackMoves;
    bool _bEventRegistered = false;
    bool isFirstFive = true;

private:
    rt::EventToken _moveChanged, _comboChanged;
};

}  // namespace Brimlet
