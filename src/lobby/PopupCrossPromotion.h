// The cross-promotion popup. For now a popup that shows and closes, and the flag of a showing
// reserved for the next lobby entry; the banners and their conditions come with the popup itself.
#pragma once

#include "ui/AbstractPopup.h"

namespace Brimlet {

class PopupCrossPromotion : public AbstractPopup {
public:
    /// A showing is reserved for the next lobby entry.
    static inline bool isReserveShow = false;
    /// An offer has come from the promotion service; none is fetched yet.
    static bool HasPromotionData() { return false; }
};

}  // namespace Brimlet
