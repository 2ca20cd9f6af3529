// An episode's clothes: one object tree per episode, its children the clothes slots named by
// their way ("Hat" … "Bag"), each slot's children the items named by option number ("1", "2",
// …; "-1" is the default item), an item's optional "invisible" child naming the body parts it
// hides, and every piece a skinned mesh bound to the asset's own copy of the skeleton.
//
// The clothes of the episodes that ship with the game (the default clothes, episode 0, and
// episodes 1 to 3) are templates "clothes_000" to "clothes_003"; later episodes' clothes come
// as a JSON description of the same tree in their resource bundle:
//
//   {"version": 1, "name": "clothes_004", "slots": [{"name": "Hat", "items": [{"name": "1",
//    "invisible": ["Hair"], "pieces": [{"bone": "Head", "size": [0.36, 0.1, 0.34],
//    "offset": [0, 0.33, 0], "color": [0.9, 0.2, 0.2, 1]}]}]}]}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterRig.h"

namespace rt {
class AssetLoader;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

struct ClothesItemDesc {
    std::string name;                    ///< the option number in decimal
    std::vector<std::string> invisible;  ///< body parts it hides
    std::vector<character_rig::Piece> pieces;
};

struct ClothesSlotDesc {
    std::string name;  ///< the slot's way
    std::vector<ClothesItemDesc> items;
};

struct ClothesDesc {
    std::string name;
    std::vector<ClothesSlotDesc> slots;
};

/// The episodes whose clothes are templates; later ones come from the resource bundles.
constexpr int kContentClothesEpisodes = 3;

/// The clothes tree of the description under `parent`.
rt::GameObject* BuildClothesInstance(const ClothesDesc& desc, rt::Transform* parent);
/// The description in a JSON text; none (logged with the reason) when it is not one. Pieces on
/// a bone the body lacks are skipped and logged.
std::optional<ClothesDesc> ParseClothesJson(std::string_view text, std::string_view what);
/// The description of a shipped episode's clothes (0 to 3).
ClothesDesc ContentClothesDesc(int nEpisode);
/// The templates "clothes_000" to "clothes_003".
void RegisterClothesTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
