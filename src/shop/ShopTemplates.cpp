#include "shop/ShopTemplates.h"

#include "shop/GoodsIcon.h"
#include "shop/PopupReward.h"
#include "shop/TopGoodsUI.h"

namespace Brimlet {

void RegisterShopTemplates(rt::AssetLoader& loader) {
    RegisterGoodsIconTemplate(loader);
    RegisterTopGoodsUITemplate(loader);
    RegisterPopupRewardTemplate(loader);
}

}  // namespace Brimlet
