// The three balance subjects: a balance change is shown by notifying the matching one.
#pragma once

#include "foundation/Singleton.h"
#include "userdata/CashObserver.h"
#include "userdata/CoinObserver.h"
#include "userdata/JewelObserver.h"

namespace Brimlet {

class ObserverManager : public Singleton<ObserverManager> {
public:
    CoinObserver& coin() { return coin_; }
    JewelObserver& jewel() { return jewel_; }
    CashObserver& cash() { return cash_; }

private:
    CoinObserver coin_;
    JewelObserver jewel_;
    CashObserver cash_;
};

}  // namespace Brimlet
