// The catalogue of the kinds of granted goods: one sprite per kind and the text of an amount.
#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/render/Sprite.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class GoodsIcon : public SingletonForGameObject<GoodsIcon> {
public:
    enum class E_Type {
        JEWEL = 1,
        CASH = 2,
        COIN = 3,
        BOOSTER1 = 4,
        BOOSTER2 = 5,
        BOOSTER3 = 6,
        INGAME_BOOSTER1 = 7,
        INGAME_BOOSTER2 = 8,
        LIFE = 9,
        LIFE_FINITE = 10,
        BOOSTER1_FINITE = 11,
        BOOSTER2_FINITE = 12,
        BOOSTER3_FINITE = 13,
        NO_ADS = 14,
    };
    static constexpr int kTypeCount = 14;

    /// The sprites of the kinds in E_Type order (element type - 1), set in the template.
    std::vector<rt::SpriteRef> arrGoodsSprite;

    /// The kind's sprite; none for a kind outside the catalogue.
    rt::SpriteRef GetSprite(E_Type type) const { return GetSprite(static_cast<int>(type)); }
    rt::SpriteRef GetSprite(int type) const;

    /// The amount text: a number with group separators, a time for the timed kinds, the no-ads
    /// text, or nothing for a kind outside the catalogue.
    static std::string GetValueToString(E_Type type, int nQuantity) { return GetValueToString(static_cast<int>(type), nQuantity); }
    static std::string GetValueToString(int type, int nQuantity);

    /// The sprite names of the kinds, in E_Type order.
    static const std::vector<std::string>& SpriteNames();
    /// The kind's sprite: the loaded catalogue's, else the content's of that name; none for a kind
    /// outside the catalogue.
    static rt::SpriteRef SpriteOf(E_Type type);
};

/// The template "GoodsIcon": the catalogue with its sprites loaded by name.
void RegisterGoodsIconTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
