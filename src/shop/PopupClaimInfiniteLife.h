// The one-time gift of thirty minutes of unlimited lives, offered when a player first runs out.
#pragma once

#include <functional>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
}  // namespace rt

namespace Brimlet {

class PopupClaimInfiniteLife : public AnimatorPopup {
public:
    static constexpr int FreeTimeInSeconds = 1800;

    rt::Vec3 iconFromPosition;  ///< where the heart flies from
    rt::Handle<rt::Button> _btnBuy;

    void BrimAwake() override;
    void Show() override;
    /// The close callback, called with true when the gift is taken.
    void Set(std::function<void(bool)> onClose) { _onClose = std::move(onClose); }
    void OnClaim();
    void OnCompleteEffect();
    void Hide() override;

private:
    std::function<void(bool)> _onClose;
};

/// The popup's template: the animated frame with the claim button "Board/ButtonClaim".
void RegisterPopupClaimInfiniteLifeTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
