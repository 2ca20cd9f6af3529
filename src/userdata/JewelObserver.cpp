/*
 * Sends the jewel labels to the balance, which is read from the player's data at each
 * notification.
 */
#include "userdata/JewelObserver.h"

#include "userdata/UserData.h"

namespace Brimlet {

void JewelObserver::Notify() { AnimateBalanceLabels(_listObserver, UserData::Instance().commonData().jewel()); }

void JewelObserver::NotifyAlone(BalanceLabel label) {
    AnimateBalanceLabel(label, UserData::Instance().commonData().jewel());
}

}  // namespace Brimlet
