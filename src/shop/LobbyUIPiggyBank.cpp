/*
 * Keeps a lobby button in step with the player's piggy bank. CheckValid reads the bank from the
 * user data and either hides the button or passes the collected and maximum jewels to
 * UISetPigIcon; nothing is cached, so it has to be called again after the bank changes.
 */
#include "shop/LobbyUIPiggyBank.h"

#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shop/PopupPiggyBank.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyUIPiggyBank::CheckValid() {
    UserData& user = UserData::Instance();
    const PiggyBankData& bank = user.PiggyBankData();
    if (!bank.IsEnabled(user.commonData().level)) {
        Hide();
        return;
    }
    const int max = bank.CurrentSpec().maxJewel, current = bank.GetCurrentCollectedJewels();
    UISetPigIcon(current, max);
    if (imgButton) imgButton->sprite = current < max ? sprGreyButtonImage : sprFullButtonImage;
    Show();
}

void LobbyUIPiggyBank::UISetPigIcon(int currentJewel, int maxJewel) {
    // All pictures go off first, so exactly the chosen one can stay on.
    for (const auto& pig : goPigState)
        if (pig) pig->SetActive(false);
    // With a maximum of 100, 0 jewels give picture 0, 40 give 1, and 100 or more give 2. The empty
    // test comes first, so zero never counts as full.
    const size_t picture = currentJewel <= 0 ? 0 : (currentJewel < maxJewel ? 1 : 2);
    if (picture < goPigState.size() && goPigState[picture]) goPigState[picture]->SetActive(true);
    if (!txtJewelCount) return;
    // A full bank shows a localized text in place of the number.
    if (picture == 2) txtJewelCount->SetText(TableManager::Instance()->GetstringtableRow("190003")->GetLocalString());
    else txtJewelCount->SetText(Format("{0}", picture == 0 ? 0 : currentJewel));
}

void LobbyUIPiggyBank::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ReportLobbyButton("PiggyBank");
    (void)PopupManager::Instance()->Show<PopupPiggyBank>();
}

}  // namespace Brimlet
