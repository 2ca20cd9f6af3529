/*
 * Trades a watched ad for extra start moves. OnEnable picks what is visible from the ad rules and
 * extraMove: the button, the mark or neither. A tap shows the ad, whose callback sets extraMove
 * and swaps the button for the mark.
 */
#include "puzzle/scene/ADButtonInStart.h"

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/ui/Button.h"
#include "services/ADManager.h"
#include "sound/SoundManager.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

void ADButtonInStart::Awake() {
    if (!_buttonAdMove) _buttonAdMove = FindChildComponent<rt::Button>(transform(), "ButtonAdMove");
    if (!_goCheckAdMove) _goCheckAdMove = FindChildObject(transform(), "CheckAdMove");
    if (_buttonAdMove) _buttonAdMove->onClick.Subscribe([self = rt::Handle<ADButtonInStart>(this)] {
        if (self) self->OnClickAdMove();
    });
}

void ADButtonInStart::OnEnable() {
    GameState& state = *GameState::Instance();
    const bool available = GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::MOVE_PLUS_AT_START);
    // When the rules do not allow the ad, a pending reward is dropped and both objects are hidden.
    if (!available) state.extraMove = false;
    if (_buttonAdMove) _buttonAdMove->gameObject()->SetActive(available && !state.extraMove);
    SetActiveIf(_goCheckAdMove, available && state.extraMove);
}

void ADButtonInStart::OnClickAdMove() {
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_common_pop_in);
    // With a reward already pending, the tap ends after its sound.
    if (GameState::Instance()->extraMove) return;
    RewardAD* ad = ADManager::Instance().reward();
    if (!ad) return;
    // The ad may end after the popup is gone; the handle then tests false and the callback does
    // nothing.
    const rt::Handle<ADButtonInStart> self(this);
    ad->ShowAD(ADConfig::Enum_Reward::MOVE_PLUS_AT_START, "Pre 2 move Popup", [self] {
        if (self) self->OnWatchAd();
    }, nullptr);
}

void ADButtonInStart::OnWatchAd() {
    GameState::Instance()->extraMove = true;
    if (_buttonAdMove) _buttonAdMove->gameObject()->SetActive(false);
    SetActiveIf(_goCheckAdMove, true);
}

}  // namespace Brimlet
