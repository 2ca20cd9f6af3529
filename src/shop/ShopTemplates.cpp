/*
 * Gives one loader to the register function of each shop, goods and reward template in turn. A
 * popup must have its call here to be loadable through this entry point. Registering the goods bar
 * only stores its builder; its objects and observers are set up when the template is instantiated,
 * not during this call.
 */
#include "shop/ShopTemplates.h"

#include "ui/GoodsIcon.h"
#include "shop/PopupClaimInfiniteLife.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupLevelReward.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/PopupPiggyBank.h"
#include "shop/PopupRecommendItem.h"
#include "shop/PopupReward.h"
#include "shop/PopupStarterPack.h"
#include "shop/TopGoodsUI.h"

namespace Brimlet {

void RegisterShopTemplates(rt::AssetLoader& loader) {
    RegisterGoodsIconTemplate(loader);
    RegisterTopGoodsUITemplate(loader);
    RegisterPopupRewardTemplate(loader);
    RegisterPopupJewelShopTemplate(loader);
    RegisterPopupOutOfJewelTemplate(loader);
    RegisterPopupStarterPackTemplate(loader);
    RegisterPopupLifeShopTemplate(loader);
    RegisterPopupItemShopTemplate(loader);
    RegisterPopupRecommendItemTemplate(loader);
    RegisterPopupPiggyBankTemplates(loader);
    RegisterPopupDailyBonusTemplate(loader);
    RegisterPopupClaimInfiniteLifeTemplate(loader);
    RegisterPopupLevelRewardTemplate(loader);
}

}  // namespace Brimlet
