// The goods bar at the top of the screen. For now whether it is shown and which counters a popup
// holds next to it; the counters and their icons come with the bar itself.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "runtime/Math.h"
#include "userdata/CommonData.h"

namespace Brimlet {

enum class E_VisibleState { NONE = 0, SHOW = 1, HIDE = 2 };

class TopGoodsUI : public SingletonForGameObject<TopGoodsUI> {
public:
    void Show() { _eState = E_VisibleState::SHOW; }
    void Hide() { _eState = E_VisibleState::HIDE; }
    E_VisibleState state() const { return _eState; }
    /// Shows the counters of `eGoods` beside the popup that asks.
    void Attach(E_Goods eGoods) { _nAttached = static_cast<int>(eGoods); }
    int attached() const { return _nAttached; }
    /// Where a goods icon sits, for effects that fly to it: the bar's place at the top of the screen.
    rt::Vec3 IconPosition(E_Goods) const { return {0, 400, 0}; }

private:
    E_VisibleState _eState = E_VisibleState::NONE;
    int _nAttached = 0;
};

}  // namespace Brimlet
