// The cross-promotion popup: the promoted app's banner with an install button that opens its
// store link. It opens only with this run's offer; without one it closes at once.
#pragma once

#include <string>

#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class Image;
}  // namespace rt

namespace Brimlet {

class PopupCrossPromotion : public AnimatorPopup {
public:
    /// A showing is reserved for the next lobby entry.
    static inline bool isReserveShow = false;
    /// This run's promotion service has answered with an offer.
    static bool HasPromotionData();

    rt::Handle<rt::Button> buttonInstall;
    rt::Handle<rt::Image> imageThumb;
    rt::Handle<rt::Button> buttonX;
    std::string targetStoreURL;

    void BrimAwake() override;
    void Show() override;
    void OnClickInstall();
    void OnClickX();
};

void RegisterPopupCrossPromotionTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
