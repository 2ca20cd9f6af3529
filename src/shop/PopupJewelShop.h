// The jewel shop. For now a popup that shows and closes; the products come with the shop itself.
#pragma once

#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"
#include "ui/AbstractPopup.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

class PopupJewelShop : public AbstractPopup {
public:
    static void InitializeAndShow() { (void)PopupManager::Instance()->Show<PopupJewelShop>(); }
};

inline void RegisterPopupJewelShopTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupJewelShop>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupJewelShop", parent);
        root->gameObject()->AddComponent<PopupJewelShop>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
