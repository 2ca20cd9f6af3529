/*
 * Shows the level number and the moves left, and follows the game state while a level runs. Init
 * subscribes and fills both texts, each later move event goes through OnChangeMove, and Clear
 * unsubscribes and leaves question marks. _bEventRegistered keeps subscribing and leaving paired,
 * so a repeated Init adds no second subscription.
 */
#include "puzzle/scene/UILevelMoves.h"

#include <string>
#include <utility>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Text.h"
#include "ui/PopupCommon.h"

namespace Brimlet {

void UILevelMoves::Awake() {
    rt::Transform* root = transform();
    if (!textLevel) textLevel = FindChildComponent<rt::Text>(root, "Level");
    if (!textMove) textMove = FindChildComponent<rt::Text>(root, "Moves");
    if (!aniLackMoves) aniLackMoves = FindChildComponent<rt::Animator>(root, "Moves");
}

void UILevelMoves::Init() {
    RegisterRelatedEvents(true);
    GameState& state = *GameState::Instance();
    intCurrentMoves = state.CurrentMove();
    intCurrentLevel = state.CurrentLevel();
    if (textMove) textMove->SetText(std::to_string(intCurrentMoves));
    if (textLevel)
        textLevel->SetText(state.leveldata.level_type == Enum_LevelType::Special ? LocalString("Bonus Level") : std::to_string(intCurrentLevel));
    isFirstFive = true;
}

void UILevelMoves::RegisterRelatedEvents(bool enabled) {
    if (enabled == _bEventRegistered) return;
    // With no game state there are no events to join or leave, so just the flag is reset and a
    // later call can subscribe afresh.
    if (!GameState::HasInstance()) {
        _bEventRegistered = false;
        return;
    }
    GameState& state = *GameState::Instance();
    if (enabled) {
        // The callbacks test this handle first, so an event arriving after the component is gone
        // does nothing.
        const rt::Handle<UILevelMoves> self(this);
        _moveChanged = state.MOVE_CHANGED.Subscribe([self] {
            if (self) self->OnChangeMove();
        });
        _comboChanged = state.COMBO_CHANGED.Subscribe([self] {
            if (self) self->OnChangeCombo();
        });
    } else {
        state.MOVE_CHANGED.Unsubscribe(std::exchange(_moveChanged, {}));
        state.COMBO_CHANGED.Unsubscribe(std::exchange(_comboChanged, {}));
    }
    _bEventRegistered = enabled;
}

void UILevelMoves::Clear() {
    RegisterRelatedEvents(false);
    if (textMove) textMove->SetText("?");
    if (textLevel) textLevel->SetText("?");
    if (aniLackMoves) aniLackMoves->SetEnabled(false);
}

void UILevelMoves::OnChangeMove() {
    GameState& state = *GameState::Instance();
    intCurrentMoves = state.CurrentMove();
    if (textMove) textMove->SetText(std::to_string(intCurrentMoves));
    // Equality matters: going from 6 to 5 plays the warning, while a jump from 6 to 4 does not.
    // Returning to 5 after extra moves stays quiet too, because the flag is down until the next
    // Init.
    if (intCurrentMoves == kWarningMoves && isFirstFive && !state.IsCleared()) {
        isFirstFive = false;
        if (aniLackMoves) {
            aniLackMoves->SetEnabled(true);
            aniLackMoves->Play(kWarningState);
        }
        return;
    }
    // Every other change ends the warning: from 5 to 4 the text returns to normal size and the
    // animator stops.
    if (textMove) textMove->transform()->SetLocalScale({1, 1, 1});
    if (aniLackMoves) aniLackMoves->SetEnabled(false);
}

void UILevelMoves::OnChangeLevel() {
    intCurrentLevel = GameState::Instance()->CurrentLevel();
    if (textLevel) textLevel->SetText(std::to_string(intCurrentLevel));
}

}  // namespace Brimlet
