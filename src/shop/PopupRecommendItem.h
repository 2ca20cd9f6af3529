// The booster recommendation of the out-of-moves offer: the item shop for one booster, with a
// use button when the player owns it. It reports the booster flag the retry is to preselect.
#pragma once

#include <functional>

#include "shop/PopupItemShop.h"

namespace Brimlet {

class PopupRecommendItem : public PopupItemShop {
public:
    rt::Handle<rt::Button> btnUse;
    std::function<void(int)> onCloseCallback;

    /// 1 for item 21, 2 for 22, 4 for 23, 0 otherwise.
    static int GetFlagValue(int itemIdx);

    void BrimAwake() override;
    void Hide() override;
    void SetForRecommend(int itemIndex, std::function<void(int)> onClosed);
    void OnClickUseItem();

private:
    int _nFlagValue = 0;
};

void RegisterPopupRecommendItemTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
