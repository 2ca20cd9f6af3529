// The lobby's tablet: a full-screen popup with four tabs (episode move, upgrade quests, upkeep,
// review). Only the upgrade tab has content of its own: the shown episode's quests and its
// five-star rating.
#pragma once

#include <array>
#include <functional>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "ui/AbstractPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
}  // namespace rt

namespace Brimlet {

class LobbyTabletTab : public DisplayMonoBehaviour {
public:
    /// The tab selected last, shared by all tabs; it outlives closing the tablet.
    static inline rt::Handle<LobbyTabletTab> selectedTab;

    rt::Handle<rt::Button> buttonTab;
    rt::Handle<rt::GameObject> goSelect;
    int index = 0;
    rt::Handle<DisplayMonoBehaviour> content;
    std::function<void(int)> delegateClick;

    void BrimAwake() override;
    void Select(bool on);
    void OnClickTab();
};

class PopupLobbyTablet : public AbstractPopup {
public:
    enum class E_Type { MOVE = 1, UPGRADE = 2, UP_KEEP = 3, REVIEW = 4 };

    rt::Handle<rt::Button> buttonBack;
    /// The four tabs in E_Type order.
    std::array<rt::Handle<LobbyTabletTab>, 4> arrLobbyTabletTab;

    void BrimAwake() override;
    /// Selects the tab of `type`; the tab selected before stays as it is.
    void SetType(E_Type type);
    void Show() override;
    void Hide() override;
    void OnClickBack();
    void OnClickTab(int index);
};

/// The lobby control's opener: shows the tablet through the popup registry on the tab of `type`.
void OpenLobbyTablet(PopupLobbyTablet::E_Type type = PopupLobbyTablet::E_Type::UPGRADE);

/// The tablet's templates: the popup and the upgrade quests' cell.
void RegisterPopupLobbyTabletTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
