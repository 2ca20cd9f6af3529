// A balance counter of the goods bar: its currency icon and its amount label.
#pragma once

#include "lobby/LobbyUI.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

class LobbyUIGoodsElement : public LobbyUIElementBase {
public:
    rt::Handle<rt::Transform> transIcon;
    rt::Handle<rt::Text> textQuantity;

    /// The icon "Icon" and the amount "Amount" of its template, when none were set.
    void BrimAwake() override;
    /// Where goods fly to: the icon's place.
    rt::Vec3 iconPosition() const;
};

}  // namespace Brimlet
