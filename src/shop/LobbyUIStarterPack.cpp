/*
 * Shows or hides the starter-pack button by the pack's availability and writes the sale's
 * remaining time, read afresh on each CheckValid call.
 */
#include "shop/LobbyUIStarterPack.h"

#include <algorithm>

#include "runtime/ui/Text.h"
#include "shop/PopupStarterPack.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyUIStarterPack::CheckValid() {
    if (!PopupStarterPack::IsAvailable()) {
        Hide();
        return;
    }
    Show();
    // A remaining time below zero is shown as zero: -3 becomes 0 before it is formatted.
    const int left = std::max(0, UserData::Instance().statistics().GetRemainGoalTime(PopupStarterPack::kSaleGoal));
    if (_txtRemainSeconds) _txtRemainSeconds->SetText(TimerManager::GetRemainHHMMSS(left));
}

void LobbyUIStarterPack::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ReportLobbyButton("StarterPack");
    PopupStarterPack::InitializeAndShow(nullptr);
}

}  // namespace Brimlet
