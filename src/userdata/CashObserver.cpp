/*
 * Makes attached labels count to the cash balance, which is read afresh from the player's record
 * on each call.
 */
#include "userdata/CashObserver.h"

#include "userdata/UserData.h"

namespace Brimlet {

void CashObserver::Notify() { AnimateBalanceLabels(_listObserver, UserData::Instance().commonData().cash()); }

void CashObserver::NotifyAlone(BalanceLabel label) {
    AnimateBalanceLabel(label, UserData::Instance().commonData().cash());
}

}  // namespace Brimlet
