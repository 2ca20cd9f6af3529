// The starter pack: a one-time pack of goods at a discount, offered in recurring sale windows
// until the player buys anything. Buying grants the pack's goods through the reward popup.
#pragma once

#include <functional>
#include <vector>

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

class Character2DFaceMe;

class PopupStarterPack : public AnimatorPopup {
public:
    static constexpr const char* kPackRow = "13";
    static constexpr const char* kSaleGoal = "starterPack";

    rt::Handle<Character2DFaceMe> _character2DFace;
    rt::Handle<rt::Button> buttonX;
    rt::Handle<rt::Button> buttonPurchase;
    rt::Handle<rt::Text> _txtTime;
    std::vector<rt::Handle<rt::Text>> _arrTxtGoods;
    rt::Handle<rt::Text> _txtOff;
    rt::Handle<rt::Text> _txtPrice;
    rt::Handle<rt::GameObject> _goNoAds;
    /// Passed to the goods bar when the popup gives it back.
    bool isShowAppearToLobby = true;
    /// The on-hide completion of the last InitializeAndShow.
    static inline DelegateOnHideComplete onHideComplete;

    /// Switched on and never bought.
    static bool IsAvailablePermanent();
    /// ... and the player has reached the pack's level.
    static bool IsAvailableExcludeTime();
    /// ... and a sale window is open.
    static bool IsAvailable();
    /// Opens the pack; `onComplete` (may be empty) runs when it hides without a purchase.
    static void InitializeAndShow(DelegateOnHideComplete onComplete);
    void SetData(bool bShowAppearToLobby) { isShowAppearToLobby = bShowAppearToLobby; }

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    void OnClickX();
    void OnClickPurchase();

private:
    static rt::Routine ShowTime(rt::Handle<PopupStarterPack> self);
    void RefreshTime();

    rt::RoutineHandle _time;
};

void RegisterPopupStarterPackTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
