// The player's main record: here, the three balances that the balance labels show.
#pragma once

namespace Brimlet {

/// Goods as bit flags; a mask selects the counters of the goods bar.
enum class E_Goods { HEART = 1, COIN = 16, JEWEL = 256, CASH = 4096 };

class CommonData {
public:
    int coin() const { return _coinValue; }
    int jewel() const { return _jewelValue; }
    int cash() const { return _cashValue; }
    /// Sets the balance of COIN, JEWEL or CASH; other kinds are ignored.
    void Set(E_Goods eGoods, int n);

private:
    int _coinValue = 1000;
    int _jewelValue = 100;
    int _cashValue = 0;
};

}  // namespace Brimlet
