// A balance counter of the lobby's goods bar: its currency icon and its amount label. For now
// the counter's place for flying goods; the lobby's own counters come with its interface.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "runtime/ui/Text.h"
#include "shop/TopGoodsUI.h"

namespace Brimlet {

class LobbyUIGoodsElement : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Transform> transIcon;
    rt::Handle<rt::Text> textQuantity;

    /// Where goods fly to: the icon's x at the bar's recorded height, so targets stay put while
    /// the bar slides.
    rt::Vec3 iconPosition() const {
        const rt::Transform* icon = transIcon ? transIcon.Get() : transform();
        return {icon->position().x, TopGoodsUI::positionY(), 0};
    }
};

}  // namespace Brimlet
