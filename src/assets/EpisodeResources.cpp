/*
 * Turns slot numbers and names into entries of the shared art lists, with one bounds check behind
 * all sprite look-ups, so a missing entry gives a null sprite or an empty name.
 */
#include "assets/EpisodeResources.h"

#include <cstddef>

namespace Brimlet {

namespace {
// Slots outside the arrays give none rather than reading past them.
rt::SpriteRef At(const std::vector<rt::SpriteRef>& list, long long index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}
}  // namespace

std::string EpisodeResources::GetPrefabByString(std::string_view str) const {
    for (const std::string& name : arrCharacter2DFace)
        if (name == str) return name;
    return {};
}

rt::SpriteRef EpisodeResources::GetNarrativeBackground(int n) const { return At(arrNarrativeBg, n); }

rt::SpriteRef EpisodeResources::GetTaskMiniIconSprite(int nSlotIcon) const {
    const long long size = static_cast<long long>(arrTaskMiniIcon.size());
    // Slot 1 reads entry 0. Slot 0, or slot 99 with an empty list, becomes -1 and gives none.
    return At(arrTaskMiniIcon, nSlotIcon == 99 ? size - 1 : static_cast<long long>(nSlotIcon) - 1);
}

rt::SpriteRef EpisodeResources::GetTaskDefaultIconSprite(int nSlotIcon) const {
    const long long size = static_cast<long long>(arrTaskDefaultIcon.size());
    // With 12 entries, slot 99 reads entry 10 and slot 100 entry 11.
    if (nSlotIcon == 99) return At(arrTaskDefaultIcon, size - 2);
    if (nSlotIcon == 100) return At(arrTaskDefaultIcon, size - 1);
    return At(arrTaskDefaultIcon, nSlotIcon);
}

}  // namespace Brimlet
