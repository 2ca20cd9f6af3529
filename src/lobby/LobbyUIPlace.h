// The place tabs: the house with the character, the interior without it (pins shown) and the
// dress room; the interior and dress-up tabs wait for their place locks.
#pragma once

#include <array>

#include "lobby/LobbyUI.h"
#include "lobby/PlaceLock.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
}  // namespace rt

namespace Brimlet {

class LobbyUIPlace : public LobbyUIElementBase {
public:
    enum class E_Type { MAIN = 0, INTERIOR = 1, DRESS_UP = 2 };

    rt::Handle<rt::Button> buttonMain;
    rt::Handle<rt::Button> buttonInterior;
    rt::Handle<rt::Button> buttonDressUp;
    /// The selection mark of each tab, by tab value.
    std::array<rt::Handle<rt::GameObject>, 3> arrSelected;
    rt::Handle<InteriorPlaceLock> interiorPlaceLock;
    rt::Handle<DressUpPlaceLock> dressUpPlaceLock;

    void BrimAwake() override;
    void OnClickButton(E_Type type);
    void Select(E_Type type);
    /// Shows the mark of the selected tab again.
    void Select() { SetButton(_eTypeSelected); }
    /// What each place shows of the house, the character and the dress room.
    void SetType(E_Type type);
    void SetButton(E_Type type);
    /// Both locks recompute; each tab is interactable exactly when its lock is open.
    void CheckAvaliable();
    /// The interior mark is on screen.
    bool isAvailableShowPin() const;
    E_Type selected() const { return _eTypeSelected; }

private:
    const AbstractPlaceLock* LockOf(E_Type type) const;

    E_Type _eTypeSelected = E_Type::MAIN;
    rt::Handle<rt::GameObject> goSelected;
};

}  // namespace Brimlet
