// The popup about lives: while lives are missing, the count, the time to the next free life, a
// refill of every missing life for jewels and one life for a rewarded ad; when lives are full,
// a full state whose OK leads on to playing.
#pragma once

#include <functional>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class PopupLifeShop : public AnimatorPopup {
public:
    rt::Handle<rt::Button> btnJewelRefill, btnADRefill, btnOkay, btnClose;
    rt::Handle<rt::GameObject> goButtonGroup, goLifeIcon;
    rt::Handle<rt::Text> tfTitle, tfTopDesc, tfBottomDesc, tfTimer, tfPrice, tfCount, tfFull;
    rt::Handle<rt::GameObject> timerIcon;
    /// The opener's continuation: true when the player can play now, false when closed without.
    std::function<void(bool)> _onClosePopup;

    void SetEvent(std::function<void(bool)> onComplete) { _onClosePopup = std::move(onComplete); }
    /// Jewels for every missing life.
    static int GetPrice();

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    /// Each frame while shown: the full state once lives are full, else the count and the timer.
    void Update() override;
    void OnClickJewelRefill();
    void OnClickADRefill();
    void OnClickOkay();
    void OnClickClose();
    bool isBuyType() const { return _isBuyType; }

private:
    void Refresh();
    void SetFullState();
    void SetBuyState();
    void SetRefillInteractable(bool on);
    /// The level-start popup for a normal level, without a completion.
    static void OpenLevelStart();
    rt::Routine OpenJewelShopAfterShake();

    bool _isBuyType = false;
    rt::Vec3 _shakePos{30, 0, 0};
};

void RegisterPopupLifeShopTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
