// The life shop. For now a popup that shows and closes; the offers and the refills come with the
// shop itself.
#pragma once

#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"
#include "ui/AbstractPopup.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

class PopupLifeShop : public AbstractPopup {};

inline void RegisterPopupLifeShopTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupLifeShop>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupLifeShop", parent);
        root->gameObject()->AddComponent<PopupLifeShop>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
