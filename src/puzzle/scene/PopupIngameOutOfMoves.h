// The offer when the moves run out: five moves for jewels, then once per level three moves for
// a rewarded video when the ad rules allow it, then (after a booster recommendation on some
// failures) the retry board. Buying or watching closes it with the moves added; otherwise the
// level is lost and the scene reads the board's decision.
#pragma once

#include <array>
#include <functional>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/render/Sprite.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

class GameRetryBoard;
class LobbyUIJewel;

class PopupIngameOutOfMoves : public AnimatorPopup {
public:
    enum class Enum_Type { CONTINUE_BY_JEWEL = 0, CONTINUE_BY_AD = 1, RETRY = 2 };
    static constexpr int kJewelMoves = 5;
    static constexpr int kAdMoves = 3;
    /// The kinds of the extra-move flight (MOVE_3, MOVE_5).
    static constexpr int kEffectMove3 = 1;
    static constexpr int kEffectMove5 = 2;

    rt::Handle<rt::Button> btnBuyMovesWithJewel, btnShowAd, btnClose;
    /// The jewel counter, shown during the jewel offer.
    rt::Handle<LobbyUIJewel> btnPlusJewel;
    rt::Handle<rt::Transform> ConditionsContainer;
    rt::Handle<rt::Text> tfPrice;
    rt::Handle<rt::GameObject> retryPanel;
    rt::Handle<GameRetryBoard> retryBoard;
    rt::Handle<rt::GameObject> warningBubble;
    rt::SpriteRef normalBG, bonusBG;
    rt::Handle<rt::Image> popupImage;

    /// Set by the engine after showing the popup; run once per close.
    std::function<void()> onClose;
    Enum_Type enumType = Enum_Type::CONTINUE_BY_JEWEL;
    /// The booster candidates of the recommendation, in this order.
    const std::array<int, 3> itemOrder{22, 23, 21};

    void BrimAwake() override;
    void Set(std::function<void()> close) { onClose = std::move(close); }
    void Show() override;
    /// Closes once: `onClose`, then the popup's own close.
    void Hide() override;
    /// The offers: as Cancel. The retry board: closes without a retry and without the interstitial.
    void AndroidBackButton() override;

    void ShowBoard();
    void SetButtonStatus();
    void SetButtonEnables(bool b);
    void ShowCurrentGameProgress();
    void SetBg();
    void SetContinueGame();

    void OnClickAddMoves();
    void OnBtnShowAd();
    /// The video paid out: three more moves and the level goes on.
    void OnWatchAd();
    void OnClickCancel();
    void OpenJewelShop();

    void CheckRetryBoard();
    /// The booster to recommend before the retry board, or 0 for none.
    int CheckRecommendBooster() const;
    void ShowRecommendPopup(int itemIndex);
    void ShowRetryBoard(int boosterFlag);
    void OnItemPopupIn();
    void OnItemPopupOut();

private:
    rt::Routine ProcessPopup();
    rt::Routine ProcessPopupClose();
    rt::Routine ProcessRetryPopupClose();
    rt::Routine OpenJewelShopAfter(float seconds);
    void OnComplete();
    // Its offer is on the board and no close is under way.
    bool Offering(Enum_Type stage) const { return _enabled && !_closing && !_closed && enumType == stage; }
    void AddMoves(int moves);
    void FlyExtraMove(int kind);
    void MovePurchased(bool bought);
    rt::CanvasGroup* BoardGroup() const;
    rt::CanvasGroup* PanelGroup() const;

    /// The offer's board, which opens and closes with the popup's own motions.
    rt::Handle<rt::Transform> _board;
    rt::RoutineHandle _jewelShopPending;
    bool _enabled = false;
    bool _closing = false;
    bool _closed = false;
};

/// The template "PopupIngameOutOfMoves": the offer's board with its progress, price, buttons and
/// jewel counter, and the retry board over it.
void RegisterIngameOutOfMovesTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
