/*
 * Turns a kind of goods into a picture and an amount text. Kinds count from 1 but the sprite and
 * name lists from 0, so lookups shift by one; the lists, the ranges in GetValueToString and the
 * enum must keep one order.
 */
#include "ui/GoodsIcon.h"

#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "tables/TableManager.h"
#include "userdata/TimerManager.h"

namespace Brimlet {
namespace {

constexpr const char* kNoAdsText = "460002";

}  // namespace

rt::SpriteRef GoodsIcon::GetSprite(int type) const {
    if (type < 1 || type > static_cast<int>(arrGoodsSprite.size())) return nullptr;
    return arrGoodsSprite[static_cast<size_t>(type - 1)];
}

std::string GoodsIcon::GetValueToString(int type, int nQuantity) {
    // Kinds 1 to 9 are counts, 10 to 13 are times, and 14 shows a fixed text whatever nQuantity
    // is.
    if (type >= 1 && type <= 9) return Format("{0:n0}", nQuantity);
    if (type >= 10 && type <= 13) return TimerManager::GetRemainHourMin(nQuantity);
    if (type == 14) return TableManager::Instance()->GetstringtableRow(kNoAdsText)->GetLocalString();
    return {};
}

rt::SpriteRef GoodsIcon::SpriteOf(E_Type type) {
    // Works without the catalogue object too: kind 3 then gives index 2, "icon_coin", loaded
    // straight from the content.
    if (HasInstance()) return Instance()->GetSprite(type);
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(SpriteNames().size())) return nullptr;
    return rt::AssetLoader::Current().LoadSprite(SpriteNames()[static_cast<size_t>(index)]);
}

// Kind 10 is index 9, "icon_heart_timed"; kinds 11 to 13 repeat the sprites of 4 to 6.
const std::vector<std::string>& GoodsIcon::SpriteNames() {
    // The timed boosters show their booster; the amount text tells the time.
    static const std::vector<std::string> names = {
        "icon_jewel",        "icon_cash",           "icon_coin",         "icon_booster_bomb", "icon_booster_rainbow",
        "icon_booster_line", "icon_item_hammer",    "icon_item_cross",   "icon_heart",        "icon_heart_timed",
        "icon_booster_bomb", "icon_booster_rainbow", "icon_booster_line", "icon_noads"};
    return names;
}

void RegisterGoodsIconTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("GoodsIcon", [](rt::Transform* parent) {
        auto* go = rt::GameObject::Create("GoodsIcon");
        if (parent) go->transform()->SetParent(parent, false);
        auto* icons = go->AddComponent<GoodsIcon>();
        rt::AssetLoader& assets = rt::AssetLoader::Current();
        // Pushed in name order, since GetSprite finds a sprite by its position alone.
        for (const std::string& name : GoodsIcon::SpriteNames()) icons->arrGoodsSprite.push_back(assets.LoadSprite(name));
        return go;
    });
}

}  // namespace Brimlet
