// The goods bar: the one strip of balance counters at the top of the screen. The lobby shows it
// in its home view; popups that sell or grant goods pull it in front of themselves with the
// counters they need and give it back when they close; collected goods fly into its icons.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "userdata/CommonData.h"

namespace rt {
class Animator;
class AssetLoader;
class HorizontalLayoutGroup;
class RectTransform;
class Transform;
}  // namespace rt

namespace Brimlet {

class AbstractPopup;
class LobbyUIGoodsElement;

/// Shared with the lobby interface.
enum class E_VisibleState { NONE = 0, SHOW = 1, HIDE = 2 };

class TopGoodsUI : public SingletonForGameObject<TopGoodsUI> {
public:
    enum class E_Align { LEFT = 0, CENTER = 1 };

    /// One popup's bar layout.
    struct GoodsSequence {
        E_Align eAlign = E_Align::CENTER;
        E_Goods eGoods = kDefaultGoods;
    };

    static constexpr const char* kMoveIn = "FX_GoodsUI_MoveIn";
    static constexpr const char* kMoveOut = "FX_GoodsUI_MoveOut";
    /// Lives, coins and jewels: the lobby's and the reward popup's layout.
    static constexpr E_Goods kDefaultGoods = static_cast<E_Goods>(273);
    /// Lives and jewels: the life shop's layout.
    static constexpr E_Goods kHeartAndJewel = static_cast<E_Goods>(257);
    static constexpr float kLeftPadding = 50;

    rt::Handle<rt::HorizontalLayoutGroup> horiLayoutGroup;
    rt::Handle<LobbyUIGoodsElement> heart, coin, jewel, cash;
    rt::Handle<rt::Animator> anim;
    rt::Handle<rt::RectTransform> rectTrans;
    rt::Handle<rt::Transform> trans;

    // Called in this order, on the main thread.
    /// Creation step: empty stack, no visible state, the lobby layout at its default.
    void BrimAwake() override;
    /// Records the bar's height for the flying goods.
    void Start() override;

    /// Slides the bar in with `align` and the counters of the mask `goods`, one frame from now.
    void Appear(E_Align align, E_Goods goods);
    void AppearToLobby() { Appear(_eAlignLobby, _eGoodsLobby); }
    /// Slides the bar out, one frame from now.
    void Disappear();
    /// Switch the bar's object on or off at once; the visible state stays.
    void Show();
    void Hide();
    void SetLobbyState(E_Align align, E_Goods goods) {
        _eAlignLobby = align;
        _eGoodsLobby = goods;
    }
    void SetLobbyStateToDefault() { SetLobbyState(E_Align::CENTER, kDefaultGoods); }

    /// Puts the bar in front of `popup` with that layout; the first layout of a popup key wins.
    void Attach(E_Align align, E_Goods goods, AbstractPopup* popup);
    /// Gives the bar back when `popup` closes: to the popup below it, else to the lobby.
    void Detach(AbstractPopup* popup, bool isShowAppearToLobby);
    /// Flies `nQuantity` of one kind from `vecOccur` into its counter; the flying effect adds
    /// the goods and `onComplete` runs when it has arrived.
    void Sum(E_Goods goods, int nQuantity, rt::Vec3 vecOccur, std::function<void()> onComplete);

    /// Where goods of that kind fly to, also while its counter is hidden.
    rt::Vec3 IconPosition(E_Goods goods) const;
    static float positionY() { return _nPositionY; }

    E_VisibleState eVisibleState = E_VisibleState::NONE;
    const std::vector<rt::Handle<AbstractPopup>>& popupsRequested() const { return _listPopupRequested; }
    E_Align alignLobby() const { return _eAlignLobby; }
    E_Goods goodsLobby() const { return _eGoodsLobby; }

private:
    static rt::Routine AppearRoutine(rt::Handle<TopGoodsUI> self, E_Align align, E_Goods goods);
    static rt::Routine DisappearRoutine(rt::Handle<TopGoodsUI> self);
    void StopMove();
    void SetSibling();
    LobbyUIGoodsElement* Counter(E_Goods goods) const;

    std::map<std::string, GoodsSequence> _dicAttachedPopup;
    std::vector<rt::Handle<AbstractPopup>> _listPopupRequested;
    rt::RoutineHandle _move;
    E_Align _eAlignLobby = E_Align::CENTER;
    E_Goods _eGoodsLobby = kDefaultGoods;
    static inline float _nPositionY = 0;
};

/// The bar's template "TopGoodsUI": the four counters in a row with their icons and labels.
void RegisterTopGoodsUITemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
