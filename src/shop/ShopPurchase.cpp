#include "shop/ShopPurchase.h"

#include "foundation/Debug.h"
#include "foundation/ObserverManager.h"
#include "runtime/PlayerPrefs.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"
#include "services/AppEventManager.h"
#include "shop/GoodsIcon.h"
#include "shop/PopupReward.h"
#include "sound/SoundManager.h"
#include "tables/Table_shop_list.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

bool IsValidPrice(int price, const std::string& strWhat) {
    if (price >= 0) return true;
    // A negative price would add jewels through the spending.
    Debug::LogError("Shop: " + strWhat + " has the price " + std::to_string(price));
    return false;
}

bool CanSpendJewels(int price, const std::string& strWhat) {
    return IsValidPrice(price, strWhat) && UserData::Instance().commonData().CheckJewelBuyable(price);
}

bool SpendJewels(int price, const std::string& strCategory) {
    const std::string what = strCategory.empty() ? std::string("a purchase") : strCategory;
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

void ValidProductGoods(const Table_shop_listRow& row, std::vector<int>& kinds, std::vector<int>& amounts) {
    kinds.clear();
    amounts.clear();
    if (row.product_type.size() != row.product_value.size())
        Debug::LogError("Shop: product " + row.id + " has " + std::to_string(row.product_type.size()) + " kinds for " +
                        std::to_string(row.product_value.size()) + " amounts");
    for (size_t i = 0; i < row.product_type.size() && i < row.product_value.size(); ++i) {
        const int kind = row.product_type[i], amount = row.product_value[i];
        if (kind < 1 || kind > GoodsIcon::kTypeCount || amount < 0) {
            Debug::LogError("Shop: product " + row.id + " skips kind " + std::to_string(kind) + " x" + std::to_string(amount));
            continue;
        }
        kinds.push_back(kind);
        amounts.push_back(amount);
    }
}

void GrantProduct(const Table_shop_listRow& row) {
    UserData::Instance().commonData().isPurchased = true;
    std::vector<int> kinds, amounts;
    ValidProductGoods(row, kinds, amounts);
    PopupManager::Instance()->Show<PopupReward>().Then([kinds, amounts](rt::Handle<PopupReward> popup) {
        if (!popup) {
            // The goods are never lost for want of the popup: granted at once.
            Debug::LogError("Shop: no reward popup for a product");
            for (size_t i = 0; i < kinds.size(); ++i) UserData::Instance().AddGoods(static_cast<GoodsIcon::E_Type>(kinds[i]), amounts[i]);
            SaveBalances();
            return;
        }
        popup->AddRewards(kinds, amounts).Apply(PopupReward::E_Type::RECEIVE_REWARD, nullptr, nullptr);
    });
}

void SaveBalances() {
    UserData& user = UserData::Instance();
    const IData* statistics = &user.statistics();
    for (const auto& data : user.listData())
        if (data && data.get() != statistics) data->Save();
    user.itemUserData().SaveData();
    rt::PlayerPrefs::Save();
    user.statistics().Save();
}

}  // namespace Brimlet
