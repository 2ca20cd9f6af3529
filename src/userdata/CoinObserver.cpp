/*
 * Makes attached labels count to the coin balance, which is read afresh from the player's record
 * on each call.
 */
#include "userdata/CoinObserver.h"

#include "userdata/UserData.h"

namespace Brimlet {

void CoinObserver::Notify() { AnimateBalanceLabels(_listObserver, UserData::Instance().commonData().coin()); }

void CoinObserver::NotifyAlone(BalanceLabel label) {
    AnimateBalanceLabel(label, UserData::Instance().commonData().coin());
}

}  // namespace Brimlet
