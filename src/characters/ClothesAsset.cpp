/*
 * Turns clothes descriptions into object trees. A description comes from one of two sources:
 * ContentClothesDesc computes it from the shape table and the palettes below, and ParseClothesJson
 * reads it from JSON text. Both give a ClothesDesc, and BuildClothesInstance alone turns that into
 * objects, so the tree has the same layout whatever its source. RegisterClothesTemplates connects
 * the first path to the loader; the description is computed each time a template is built, not
 * when it is registered.
 */
#include "characters/ClothesAsset.h"

#include <array>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "platform/Json.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"

namespace Brimlet {

namespace {

using character_rig::Piece;

// Clothes draw after the body they cover.
constexpr int kClothesOrder = 1;

// One entry of the table in SlotShapes. ItemOf copies it for each item, so the entry itself stays
// uncoloured and unscaled.
struct SlotShape {
    const char* slot;
    std::vector<Piece> pieces;  // colour filled per item
    std::vector<std::string> invisible;
};

// The cut of each slot's items; items differ by colour and a little by size.
const std::vector<SlotShape>& SlotShapes() {
    // Built once, on the first call. Each entry gives the slot, its pieces as bone, size and
    // offset, then the body parts to hide. The order of the entries becomes the order of the slots
    // in a description and so in the built tree.
    static const std::vector<SlotShape> shapes = {
        {"Hat", {{"Head", {0.38f, 0.06f, 0.36f}, {0, 0.30f, 0}}, {"Head", {0.26f, 0.14f, 0.26f}, {0, 0.38f, 0}}}, {"Hair"}},
        {"Face", {{"Head", {0.30f, 0.05f, 0.03f}, {0, 0.17f, -0.15f}}}, {}},
        {"Ear", {{"Head", {0.03f, 0.06f, 0.04f}, {-0.16f, 0.10f, 0}}, {"Head", {0.03f, 0.06f, 0.04f}, {0.16f, 0.10f, 0}}}, {}},
        {"Necklace", {{"Chest", {0.22f, 0.03f, 0.22f}, {0, 0.14f, 0}}}, {}},
        {"Top",
         {{"Chest", {0.38f, 0.46f, 0.22f}, {0, -0.04f, 0}}, {"ArmL", {0.12f, 0.20f, 0.12f}, {0, 0.06f, 0}},
          {"ArmR", {0.12f, 0.20f, 0.12f}, {0, 0.06f, 0}}},
         {"Torso"}},
        {"Bottom",
         {{"Hips", {0.34f, 0.20f, 0.22f}, {0, 0.04f, 0}}, {"LegL", {0.15f, 0.42f, 0.15f}, {0, -0.19f, 0}},
          {"LegR", {0.15f, 0.42f, 0.15f}, {0, -0.19f, 0}}},
         {"ThighL", "ThighR"}},
        {"OnePiece", {{"Chest", {0.38f, 0.50f, 0.22f}, {0, -0.06f, 0}}, {"Hips", {0.46f, 0.40f, 0.30f}, {0, -0.12f, 0}}}, {"Torso", "ThighL", "ThighR"}},
        {"Coat",
         {{"Chest", {0.44f, 0.54f, 0.27f}, {0, -0.08f, 0}}, {"ArmL", {0.13f, 0.44f, 0.13f}, {0, -0.04f, 0}},
          {"ArmR", {0.13f, 0.44f, 0.13f}, {0, -0.04f, 0}}},
         {"ArmL", "ArmR"}},
        {"Shoes", {{"FootL", {0.14f, 0.10f, 0.24f}, {0, -0.01f, -0.04f}}, {"FootR", {0.14f, 0.10f, 0.24f}, {0, -0.01f, -0.04f}}}, {"FootL", "FootR"}},
        {"Bracelet", {{"ArmL", {0.13f, 0.04f, 0.13f}, {0, -0.22f, 0}}}, {}},
        {"Bag", {{"Hips", {0.18f, 0.18f, 0.07f}, {0.27f, 0.06f, 0}}}, {}},
    };
    return shapes;
}

// Three items a slot per episode, in the episode's palette.
const std::array<std::array<rt::Color, 3>, 4> kPalettes = {{
    {{{0.95f, 0.95f, 0.92f, 1}, {0.30f, 0.40f, 0.70f, 1}, {0.35f, 0.30f, 0.28f, 1}}},  // the default clothes
    {{{0.93f, 0.42f, 0.42f, 1}, {0.98f, 0.78f, 0.30f, 1}, {0.45f, 0.75f, 0.55f, 1}}},
    {{{0.40f, 0.62f, 0.92f, 1}, {0.70f, 0.50f, 0.85f, 1}, {0.95f, 0.60f, 0.75f, 1}}},
    {{{0.30f, 0.70f, 0.72f, 1}, {0.88f, 0.55f, 0.30f, 1}, {0.55f, 0.55f, 0.60f, 1}}},
}};

// The default clothes hold one item, "-1", of the slots the default outfit wears.
bool InDefaultOutfit(std::string_view slot) { return slot == "Top" || slot == "Bottom" || slot == "Shoes"; }

// Works on a copy of the shape's pieces. Growth scales the size and leaves the offset alone: the
// hat's brim, 0.38 wide, becomes about 0.403 at a growth of 1.06 but stays 0.30 above its bone.
ClothesItemDesc ItemOf(const SlotShape& shape, std::string name, rt::Color colour, float grow) {
    ClothesItemDesc item{std::move(name), shape.invisible, shape.pieces};
    for (Piece& piece : item.pieces) {
        piece.colour = colour;
        piece.size = piece.size * grow;
    }
    return item;
}

// All or nothing: unless the value is an array of exactly three numbers, the whole fallback is
// used. Neither [1, 2] nor [1, "2", 3] is taken in part.
rt::Vec3 VecOf(const platform::Json& j, std::string_view key, rt::Vec3 fallback) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    for (const auto& n : *it)
        if (!n.is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Needs all four channels, alpha included; an array of three gives white, as a missing colour
// does. Values are taken as they stand, without clamping.
rt::Color ColourOf(const platform::Json& j) {
    const auto it = j.find("color");
    if (it == j.end() || !it->is_array() || it->size() != 4) return rt::Color::White();
    for (const auto& n : *it)
        if (!n.is_number()) return rt::Color::White();
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

// Entries that are not strings are skipped and the rest keep their order. A missing or mistyped
// list comes back empty, which makes BuildClothesInstance leave out the "invisible" child.
std::vector<std::string> NamesOf(const platform::Json& j, std::string_view key) {
    std::vector<std::string> out;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& n : *it)
        if (n.is_string()) out.push_back(n.get<std::string>());
    return out;
}

}  // namespace

rt::GameObject* BuildClothesInstance(const ClothesDesc& desc, rt::Transform* parent) {
    rt::GameObject* root = rt::GameObject::Create(desc.name, parent);
    // The skeleton comes before the slots because each piece below is bound to this one copy. It
    // hangs under the root, beside the slot objects.
    rt::Transform* skeleton = character_rig::BuildSkeleton(root->transform());
    for (const ClothesSlotDesc& slot : desc.slots) {
        // A slot without items still gets its object.
        rt::GameObject* slotObject = rt::GameObject::Create(slot.name, root->transform());
        for (const ClothesItemDesc& item : slot.items) {
            rt::GameObject* itemObject = rt::GameObject::Create(item.name, slotObject->transform());
            if (!item.invisible.empty()) {
                rt::GameObject* invisible = rt::GameObject::Create("invisible", itemObject->transform());
                for (const std::string& part : item.invisible) rt::GameObject::Create(part, invisible->transform());
            }
            // The index keeps the pieces of one item apart by name: the two pieces of hat 1 are
            // "Hat_1_0" and "Hat_1_1".
            for (size_t i = 0; i < item.pieces.size(); ++i)
                character_rig::MakeSkinnedPiece(Format("{0}_{1}_{2}", slot.name, item.name, i), itemObject->transform(), skeleton,
                                                item.pieces[i], kClothesOrder);
        }
    }
    return root;
}

ClothesDesc ContentClothesDesc(int nEpisode) {
    ClothesDesc desc{Format("clothes_{0:D3}", nEpisode), {}};
    // Only the palette index is clamped to 0 to 3; the name and the choice of items below follow
    // nEpisode itself.
    const auto& palette = kPalettes[static_cast<size_t>(nEpisode < 0 ? 0 : nEpisode > 3 ? 3 : nEpisode)];
    for (const SlotShape& shape : SlotShapes()) {
        ClothesSlotDesc slot{shape.slot, {}};
        // For episode 0 the slots outside the default outfit are still added, only without items.
        if (nEpisode == 0) {
            if (InDefaultOutfit(shape.slot)) slot.items.push_back(ItemOf(shape, "-1", palette[0], 1));
        } else {
            // Gives items "1", "2" and "3" the palette's three colours in order, at growths of 1,
            // 1.03 and 1.06.
            for (int k = 0; k < 3; ++k) slot.items.push_back(ItemOf(shape, Format("{0}", k + 1), palette[static_cast<size_t>(k)], 1 + 0.03f * static_cast<float>(k)));
        }
        desc.slots.push_back(std::move(slot));
    }
    return desc;
}

// Only a fault in the document's frame rejects the text. Further in, a malformed slot, item or
// piece is skipped by itself and a bad vector or colour takes its default, so the rest still
// loads.
std::optional<ClothesDesc> ParseClothesJson(std::string_view text, std::string_view what) {
    platform::Json j;
    if (!platform::ParseJson(text, j, what)) return std::nullopt;
    // The tests run from left to right: the type is checked before members are read, and contains
    // comes before j["slots"], since indexing a mutable object adds the missing member.
    if (!j.is_object() || platform::JsonInt(j, "version") != 1 || !j.contains("slots") || !j["slots"].is_array()) {
        Debug::LogError(Format("Clothes {0}: not a version 1 clothes description", what));
        return std::nullopt;
    }
    ClothesDesc desc{platform::JsonString(j, "name", what), {}};
    for (const auto& s : j["slots"]) {
        if (!s.is_object() || !s.contains("items") || !s["items"].is_array()) continue;
        ClothesSlotDesc slot{platform::JsonString(s, "name"), {}};
        for (const auto& i : s["items"]) {
            if (!i.is_object()) continue;
            ClothesItemDesc item{platform::JsonString(i, "name"), NamesOf(i, "invisible"), {}};
            if (i.contains("pieces") && i["pieces"].is_array()) {
                for (const auto& p : i["pieces"]) {
                    if (!p.is_object()) continue;
                    Piece piece{platform::JsonString(p, "bone"), VecOf(p, "size", {0.1f, 0.1f, 0.1f}), VecOf(p, "offset", {}), ColourOf(p)};
                    // Only the piece is dropped. Its item stays, with its remaining pieces and its
                    // list of hidden parts.
                    if (!character_rig::HasBone(piece.bone)) {
                        Debug::LogError(Format("Clothes {0}: item {1}/{2} names the bone '{3}', which the body lacks", what, slot.name,
                                               item.name, piece.bone));
                        continue;
                    }
                    item.pieces.push_back(std::move(piece));
                }
            }
            slot.items.push_back(std::move(item));
        }
        desc.slots.push_back(std::move(slot));
    }
    return desc;
}

void RegisterClothesTemplates(rt::AssetLoader& loader) {
    // The bound is inclusive because episode 0 holds the default clothes: a constant of 3 gives
    // four templates. The lambda copies the episode, as the loop variable is gone by the time a
    // template is built.
    for (int episode = 0; episode <= kContentClothesEpisodes; ++episode) {
        loader.RegisterTemplate(Format("clothes_{0:D3}", episode),
                                [episode](rt::Transform* parent) { return BuildClothesInstance(ContentClothesDesc(episode), parent); });
    }
}

}  // namespace Brimlet
