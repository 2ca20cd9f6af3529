/*
 * Tests and takes jewel prices and hands out bought goods. SpendJewels tests the price, takes it
 * from the shared UserData balance and then notifies the jewel observers, so the labels refresh
 * after the balance has changed. GrantProduct takes no payment itself: it marks the player as a
 * buyer and passes the filtered goods to the reward popup, or straight to UserData when no popup
 * comes.
 */
#include "shop/ShopPurchase.h"

#include "foundation/Debug.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"
#include "services/AppEventManager.h"
#include "ui/GoodsIcon.h"
#include "shop/PopupReward.h"
#include "sound/SoundManager.h"
#include "tables/Table_shop_list.h"
#include "ui/PopupManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/RewardGoods.h"
#include "userdata/UserData.h"

namespace Brimlet {

bool IsValidPrice(int price, const std::string& strWhat) {
    if (price >= 0) return true;
    // A negative price would add jewels through the spending.
    Debug::LogError("Shop: " + strWhat + " has the price " + std::to_string(price));
    return false;
}

bool CanSpendJewels(int price, const std::string& strWhat) {
    // The sign test comes first and short-circuits, so CheckJewelBuyable is not asked about a
    // negative price.
    return IsValidPrice(price, strWhat) && UserData::Instance().commonData().CheckJewelBuyable(price);
}

bool SpendJewels(int price, const std::string& strCategory) {
    const std::string what = strCategory.empty() ? std::string("a purchase") : strCategory;
    // Refused apart from the affordability test, so a bad price such as -5 is logged but not
    // reported as a shortage of jewels.
    if (!IsValidPrice(price, what)) return false;
    if (!CanSpendJewels(price, what)) {
        if (!strCategory.empty()) AppEventManager::NO_MORE_JEWEL(strCategory, "", price);
        return false;
    }
    if (!strCategory.empty()) AppEventManager::JEWEL_CONSUMED(strCategory, price);
    UserData::Instance().commonData().Consume(E_Goods::JEWEL, price);
    ObserverManager::Instance().jewel().Notify();
    return true;
}

void ShakeShortfall(rt::Transform* button) {
    if (button) {
        rt::ShakeOptions options;
        options.vibrato = 30;
        options.randomness = 0;
        options.snapping = true;
        options.fadeOut = true;
        rt::Tweens::ShakePosition(button, 0.5f, rt::Vec3{30, 0, 0}, options);
    }
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_common_feedback_negative);
}

std::vector<RewardInfo> ValidProductGoods(const Table_shop_listRow& row) {
    return ValidRewardGoods(row.product_type, row.product_value, "Shop: product " + row.id);
}

void GrantProduct(const Table_shop_listRow& row) {
    UserData::Instance().commonData().isPurchased = true;
    // The goods are filtered into the callback's own copy here, so the callback does not depend on
    // the row still existing when it runs.
    PopupManager::Instance()->Show<PopupReward>().Then([goods = ValidProductGoods(row)](rt::Handle<PopupReward> popup) {
        if (!popup) {
            // The goods are never lost for want of the popup: granted at once.
            Debug::LogError("Shop: no reward popup for a product");
            UserData::Instance().GrantAtOnce(goods, false);
            return;
        }
        for (const RewardInfo& info : goods) popup->AddReward(info.eType, info.quantity);
        popup->Apply(PopupReward::E_Type::RECEIVE_REWARD, nullptr, nullptr);
    });
}

}  // namespace Brimlet
