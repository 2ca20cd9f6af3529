// The episode selector. For now only its forced start-up download, which logs the episode and
// closes the selector; the carousel, the cards and the download come with the selector itself.
#pragma once

#include "characters/CharacterTemplates.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"
#include "ui/AbstractPopup.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

class PopupEpisodeMove : public AbstractPopup {
public:
    /// The start-up's way in: `episode` must be downloaded before play.
    void ForceDownload(int episode) {
        Debug::Log(Format("PopupEpisodeMove: episode {0} to download", episode));
        Hide();
    }
    /// Opens the list at `episode`.
    void ShowDirectly(int episode) { Debug::Log(Format("PopupEpisodeMove: opened at episode {0}", episode)); }
};

/// The templates of this subsystem: the episode selector, the character, the dialogue layer, the
/// portraits, the name popup and the clothes.
inline void RegisterCharacterTemplates(rt::AssetLoader& loader) {
    RegisterCharacterSceneTemplates(loader);
    RegisterPopupTemplate<PopupEpisodeMove>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupEpisodeMove", parent);
        root->gameObject()->AddComponent<PopupEpisodeMove>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
