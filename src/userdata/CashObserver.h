// The cash balance labels: each counts to the player's cash balance when notified.
#pragma once

#include "foundation/AbstractObserver.h"
#include "userdata/BalanceLabel.h"

namespace Brimlet {

class CashObserver : public AbstractObserver<BalanceLabel> {
public:
    void Notify() override;
    void NotifyAlone(BalanceLabel label) override;
};

}  // namespace Brimlet
