// The goods bar at the top of the screen. For now only whether it is shown; the counters come
// with the bar itself.
#pragma once

#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

enum class E_VisibleState { NONE = 0, SHOW = 1, HIDE = 2 };

class TopGoodsUI : public SingletonForGameObject<TopGoodsUI> {
public:
    void Show() { _eState = E_VisibleState::SHOW; }
    void Hide() { _eState = E_VisibleState::HIDE; }
    E_VisibleState state() const { return _eState; }

private:
    E_VisibleState _eState = E_VisibleState::NONE;
};

}  // namespace Brimlet
