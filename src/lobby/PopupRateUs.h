// The popup that asks a player who has played enough to rate the game in the store, once.
#pragma once

#include <functional>

#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
}  // namespace rt

namespace Brimlet {

class Character2DFaceMe;

class PopupRateUs : public AnimatorPopup {
public:
    enum class E_CheckType { COMPLETE_EPISODE = 0, COMPLETE_GROUP = 1, PLAY_LEVEL = 2 };

    rt::Handle<rt::Button> buttonX, buttonOK, _buttonNo;
    rt::Handle<Character2DFaceMe> _character2D;
    rt::Handle<rt::GameObject> _goA, _goB;

    /// Whether the popup may be offered now for that occasion.
    static bool IsValidCondition(E_CheckType type);
    /// Marks the popup shown, opens it and hands it the on-hide callback; the callback runs at
    /// once when the popup cannot be opened, so the caller's sequence goes on.
    static void ShowPopup(std::function<void()> onHideComplete = nullptr);

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    void OnClickOK();
    void OnClickX();
};

/// The templates of this folder: the rate-us popup.
void RegisterServicesTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
