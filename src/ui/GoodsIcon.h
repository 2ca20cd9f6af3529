// The catalogue of the kinds of granted goods: one sprite per kind and the text of an amount.
#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/render/Sprite.h"
#include "userdata/GoodsType.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class GoodsIcon : public SingletonForGameObject<GoodsIcon> {
public:
    using E_Type = GoodsType;
    static constexpr int kTypeCount = kGoodsTypeCount;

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
