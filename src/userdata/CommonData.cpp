#include "userdata/CommonData.h"

namespace Brimlet {

void CommonData::Set(E_Goods eGoods, int n) {
    switch (eGoods) {
        case E_Goods::COIN: _coinValue = n; break;
        case E_Goods::JEWEL: _jewelValue = n; break;
        case E_Goods::CASH: _cashValue = n; break;
        case E_Goods::HEART: break;
    }
}

}  // namespace Brimlet
