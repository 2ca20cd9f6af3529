// The jewel balance labels: each counts to the player's jewel balance when notified.
#pragma once

#include "foundation/AbstractObserver.h"
#include "userdata/BalanceLabel.h"

namespace Brimlet {

class JewelObserver : public AbstractObserver<BalanceLabel> {
public:
    void Notify() override;
    void NotifyAlone(BalanceLabel label) override;
};

}  // namespace Brimlet
