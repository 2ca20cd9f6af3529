// Art shared by every episode and set up in the lobby scene rather than loaded from bundles: the
// narrative's backgrounds and speaker faces, the task icons and the installed-task pin. Plain
// look-ups, with no loading of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/render/Sprite.h"

namespace Brimlet {

class EpisodeResources : public SingletonForGameObject<EpisodeResources> {
public:
    /// The template of the installed-task pin.
    std::string prefabPin;
    /// The narrative's 2D face templates, found by name.
    std::vector<std::string> arrCharacter2DFace;
    /// The narrative's backgrounds, by index.
    std::vector<rt::SpriteRef> arrNarrativeBg;
    /// Entry k - 1 is the small icon of slot k; the last entry is slot 99's.
    std::vector<rt::SpriteRef> arrTaskMiniIcon;
    /// Entry k is the default icon of slot k; the second-to-last is slot 99's, the last slot 100's.
    std::vector<rt::SpriteRef> arrTaskDefaultIcon;

    /// The first face template of that name; empty when there is none.
    std::string GetPrefabByString(std::string_view str) const;
    /// The background of index n; none past the end.
    rt::SpriteRef GetNarrativeBackground(int n) const;
    rt::SpriteRef GetTaskMiniIconSprite(int nSlotIcon) const;
    rt::SpriteRef GetTaskDefaultIconSprite(int nSlotIcon) const;
};

}  // namespace Brimlet
