// The end of a lost level: the retry board shows the level's title, clear conditions and the
// three booster slots again and offers Retry (with the chosen boosters) or Cancel. It writes the
// decision into the game state and ends once, after the interstitial when one is due. The fail
// popup and the out-of-moves offer host it.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "puzzle/engine/GameLevelData.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

class BoosterItemSlot;
struct ClearConditionPlaces;

class GameRetryBoard : public rt::Component {
public:
    using Callback = std::function<void()>;
    static constexpr int kConditionPlaces = 4;

    rt::Handle<rt::Button> buttonRetry, buttonRetrySmall, buttonCancel;
    rt::Handle<rt::Text> txtTitle;
    /// Slot k at index k: item 21 + k, flag bit k.
    std::array<rt::Handle<BoosterItemSlot>, 3> goBoosterIcon;
    rt::Handle<rt::GameObject> goOneButton, goTwoButton;
    /// Shown only for a special level.
    std::vector<rt::Handle<rt::GameObject>> bonusObjects;
    std::array<rt::Handle<rt::GameObject>, kConditionPlaces> _listClearConditionContainer;
    std::array<rt::Handle<rt::Image>, kConditionPlaces> _listClearConditionImages;
    std::array<rt::Handle<rt::Text>, kConditionPlaces> _listClearConditionCounts;

    GameLevelData gameLevelData;
    bool isRetry = false;
    int nFlag = 0;
    /// The host's hooks while the item shop is open over the board, and after it has closed.
    Callback OnItemPopupIn, OnItemPopupOut;
    /// The host's close callback; the board reports its own end only through its hide callback.
    Callback onClose;

    // Called in this order, on the main thread.
    /// Finds its parts by name and subscribes the buttons.
    void Awake() override;

    /// Fills the board for `level`; a pending two-move reward of the level-start ad is dropped.
    void Show(const GameLevelData& level);
    /// The host's callbacks, and the boosters of `startBoosterFlag` preselected.
    void SetHide(Callback onHide, Callback close, int startBoosterFlag);

    void OnClickRety();
    void OnClickCancel();
    /// Cancel without the interstitial (the host's back key); false when already decided.
    bool CancelQuietly();

    /// The board ends after the interstitial when one is due now, else at once.
    void CheckInterstitialAd();
    void OnHide();

    void SetBoosters();
    void SetStartBoosters(int boosterFlag);
    void SetClearConditions();
    void ShowClearCondition(std::string_view clearCondition);
    /// The sum of the slots' flags.
    int GetBoosterFlag() const;
    /// `MAX_LEVEL` is not below the shown level.
    bool CheckPlayable() const;

    /// A slot without owned copies asks to buy its booster: the item shop over the board.
    void OnItemBuy(int itemID);
    void OnItemBuyComplete(bool bPurchased, int nItemIndex);

    /// The board's own canvas group, for its host's fades.
    rt::CanvasGroup* canvasGroup() const;

private:
    // One decision per showing: Retry, Cancel and the back key after it change nothing.
    bool Decide();
    ClearConditionPlaces ConditionPlaces();

    Callback _onHide;
    bool _decided = false;
    bool _bInit = true;
};

/// A retry board filling `parent`: title, bonus mark, four condition places, three booster
/// slots, Retry and Cancel.
GameRetryBoard* CreateRetryBoard(std::string_view name, rt::Transform* parent);

}  // namespace Brimlet
