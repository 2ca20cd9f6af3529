/*
 * Offers more moves when a level has run out of them, first for jewels, then for a rewarded video,
 * and finally shows the retry board. enumType holds the current stage; ProcessPopupClose animates
 * the board away and then picks the next stage or hides the popup. Accepting an offer adds the
 * moves and sets the stage to RETRY, so that the same closing routine ends in Hide. Hide runs once
 * per showing and leads to OnComplete, which calls the scene's continuation and then the base
 * class's hide. _closing and _closed keep late taps, callbacks and the back key from acting on a
 * popup that is already on its way out.
 */
#include "puzzle/scene/PopupIngameOutOfMoves.h"

#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/LobbyUIGoods.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/ADManager.h"
#include "services/AppEventManager.h"
#include "shop/FindChildComponent.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupRecommendItem.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

void SetShown(const rt::Handle<rt::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Fades from the group's present alpha to the given one. A null group is skipped, and the handle
// is tested at each step because the group may go away during the fade.
void FadeGroup(rt::CanvasGroup* group, float alpha, float seconds) {
    if (!group) return;
    const rt::Handle<rt::CanvasGroup> g(group);
    rt::Tweens::Fade([g] { return g ? g->alpha : 0.0f; },
                     [g](float a) {
                         if (g) g->alpha = a;
                     },
                     alpha, seconds)
        .SetTarget(group);
}

}  // namespace

void PopupIngameOutOfMoves::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = false;
    rt::Transform* root = transform();
    _board = root->Find("Board");
    btnBuyMovesWithJewel = LevelPopupButtonAt(root, "Board/BtnBuyMoves");
    btnShowAd = LevelPopupButtonAt(root, "Board/BtnShowAd");
    btnClose = LevelPopupButtonAt(root, "Board/BtnClose");
    tfPrice = FindChildComponent<rt::Text>(root, "Board/BtnBuyMoves/Price");
    btnPlusJewel = FindChildComponent<LobbyUIJewel>(root, "Board/Jewel");
    ConditionsContainer = root->Find("Board/Conditions");
    popupImage = FindChildComponent<rt::Image>(root, "Board");
    if (rt::Transform* bubble = root->Find("Board/Warning")) warningBubble = bubble->gameObject();
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    if (!normalBG) normalBG = loader.LoadSprite("ui_panel");
    if (!bonusBG) bonusBG = loader.LoadSprite("ui_frame");
    if (rt::Transform* panel = root->Find("RetryPanel")) {
        retryPanel = panel->gameObject();
        retryBoard = panel->gameObject()->GetComponent<GameRetryBoard>();
        // Stays inactive until ShowRetryBoard; AndroidBackButton takes its active state as the
        // sign that the retry board is up.
        panel->gameObject()->SetActive(false);
    }
    const rt::Handle<PopupIngameOutOfMoves> self(this);
    // One helper for all three buttons: the member pointer says which handler runs, and the handle
    // is tested at the time of the click.
    const auto bind = [self](rt::Button* b, void (PopupIngameOutOfMoves::*action)()) {
        if (b) b->onClick.Subscribe([self, action] {
            if (self) ((*self).*action)();
        });
    };
    bind(btnClose.Get(), &PopupIngameOutOfMoves::OnClickCancel);
    bind(btnBuyMovesWithJewel.Get(), &PopupIngameOutOfMoves::OnClickAddMoves);
    bind(btnShowAd.Get(), &PopupIngameOutOfMoves::OnBtnShowAd);
}

rt::CanvasGroup* PopupIngameOutOfMoves::BoardGroup() const {
    return _board ? _board->gameObject()->GetComponent<rt::CanvasGroup>() : nullptr;
}

rt::CanvasGroup* PopupIngameOutOfMoves::PanelGroup() const { return retryBoard ? retryBoard->canvasGroup() : nullptr; }

void PopupIngameOutOfMoves::Show() {
    AnimatorPopup::Show();
    // Read when shown: the template is built before the tables are loaded.
    for (const auto& [path, id] : {std::pair{"Board/Title", "OutOfMoves_Title"}, {"Board/Warning/Text", "Bonus Level"}})
        if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), path)) label->SetText(LocalString(id));
    // Everything a previous showing left behind is reset before ShowBoard: the pending shop, the
    // retry panel, both closing flags and the stage. With _closed still true, Hide would return at
    // once and the popup could not be closed.
    _jewelShopPending = {};
    if (retryPanel) retryPanel->SetActive(false);
    _closing = false;
    _closed = false;
    enumType = Enum_Type::CONTINUE_BY_JEWEL;
    ShowBoard();
}

// Used for both offers. When the video offer follows the jewel offer, it brings back the buttons
// and the board that ProcessPopupClose has disabled, shrunk and faded out.
void PopupIngameOutOfMoves::ShowBoard() {
    SetButtonEnables(true);
    SetButtonStatus();
    ShowCurrentGameProgress();
    SetBg();
    StartRoutine(ProcessPopup());
}

void PopupIngameOutOfMoves::SetButtonStatus() {
    // Stopping the music and playing the fail sound belong to the first offer alone, so they are
    // not repeated when the video offer follows. The jewel counter shown here stays until Hide.
    if (enumType == Enum_Type::CONTINUE_BY_JEWEL) {
        if (tfPrice) tfPrice->SetText(Format("{0}", GameConfig::option.MOVE_PLUS_5));
        SetShown(btnBuyMovesWithJewel, true);
        SetShown(btnShowAd, false);
        if (btnPlusJewel) btnPlusJewel->Show();
        SoundManager::Instance()->game().bgm().Stop();
        PlayLevelPopupSound(E_SFX::kx_sfx_level_out_of_moves);
    } else if (enumType == Enum_Type::CONTINUE_BY_AD) {
        SetShown(btnBuyMovesWithJewel, false);
        SetShown(btnShowAd, true);
    }
}

void PopupIngameOutOfMoves::SetButtonEnables(bool b) {
    _enabled = b;
    for (const rt::Handle<rt::Button>& button : {btnBuyMovesWithJewel, btnShowAd, btnClose})
        if (button) button->SetInteractable(b);
}

void PopupIngameOutOfMoves::ShowCurrentGameProgress() { Brimlet::ShowCurrentGameProgress(ConditionsContainer.Get()); }

void PopupIngameOutOfMoves::SetBg() {
    const bool special = GameState::Instance()->leveldata.level_type == Enum_LevelType::Special;
    if (popupImage) popupImage->sprite = special ? bonusBG : normalBG;
    // The warning is for special levels; a normal level has to switch it off again, as the same
    // popup may have shown it before.
    if (warningBubble) warningBubble->SetActive(special);
}

rt::Routine PopupIngameOutOfMoves::ProcessPopup() {
    PopInBoard(_board.Get(), BoardGroup());
    co_await rt::WaitForSeconds{0.4f};
}

// Checks come before any spending: the stage, the price, then a shop already on its way. If the
// jewels do not suffice, the button shakes and the shop opens half a second later, while the offer
// stays open for another try. Otherwise the moves are added and the popup closes.
void PopupIngameOutOfMoves::OnClickAddMoves() {
    if (!Offering(Enum_Type::CONTINUE_BY_JEWEL)) return;
    const int price = GameConfig::option.MOVE_PLUS_5;
    // A negative price from the server would add jewels: the offer stays as it is.
    if (!IsValidPrice(price, "Move+")) return;
    // A second tap while the jewel shop is on its way would open it twice and report twice.
    if (_jewelShopPending) return;
    if (!SpendJewels(price, "Move+")) {
        ShakeShortfall(btnBuyMovesWithJewel ? btnBuyMovesWithJewel->transform() : nullptr);
        // Kept so that a further tap is ignored in the meantime and ProcessPopupClose can stop the
        // routine if the player declines.
        _jewelShopPending = StartRoutine(OpenJewelShopAfter(0.5f));
        return;
    }
    GameState& state = *GameState::Instance();
    AddMoves(kJewelMoves);
    // Counted before MovePurchased, so the report includes this purchase.
    ++state.extraMovePurchaseCount;
    SetContinueGame();
    FlyExtraMove(kEffectMove5);
    PlayLevelPopupSound(E_SFX::kx_sfx_common_feedback_positive);
    MovePurchased(true);
}

rt::Routine PopupIngameOutOfMoves::OpenJewelShopAfter(float seconds) {
    co_await rt::WaitForSeconds{seconds};
    // Cleared before the shop opens, so that the buy button works again once the player has more
    // jewels.
    _jewelShopPending = {};
    OpenJewelShop();
}

void PopupIngameOutOfMoves::OpenJewelShop() {
    PopupJewelShop::InitializeAndShow();
    AppEventManager::INITIAL_LAUNCH_FUNNEL_1("97. No More Jewels");
    AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("97. No More Jewels");
}

void PopupIngameOutOfMoves::OnBtnShowAd() {
    if (!Offering(Enum_Type::CONTINUE_BY_AD)) return;
    // Null as long as the ads have not started; the offer then stays on screen and can be tapped
    // again or declined.
    RewardAD* ad = ADManager::Instance().reward();
    if (!ad) {
        Debug::LogWarning("PopupIngameOutOfMoves: no rewarded video before the ads have started");
        return;
    }
    const rt::Handle<PopupIngameOutOfMoves> self(this);
    // The moves are granted in OnWatchAd, not here, so a video that never reports its reward
    // changes nothing.
    ad->ShowAD(ADConfig::Enum_Reward::MOVE_PLUS_AT_FAIL, "3 move Popup", [self] {
        if (self) self->OnWatchAd();
    }, nullptr);
}

void PopupIngameOutOfMoves::OnWatchAd() {
    if (!Offering(Enum_Type::CONTINUE_BY_AD)) return;  // a late report after the popup moved on
    // Also ends the video offer for later: the jewel stage goes straight to the retry step while
    // this is set.
    GameState::Instance()->hasGotMoveFromAD = true;
    SetContinueGame();
    AddMoves(kAdMoves);
    FlyExtraMove(kEffectMove3);
}

// Shared end of both accepted offers. It starts the game music again, which the jewel stage had
// stopped.
void PopupIngameOutOfMoves::SetContinueGame() {
    SoundManager::Instance()->lobby().bgm().Stop();
    SoundManager::Instance()->game().bgm().Play(E_BGM::qvr_bgm_in);
    // RETRY means "hide at the end" to ProcessPopupClose. It has to be set before the routine
    // reaches its switch, or the closing would bring up the next offer instead of returning to the
    // level.
    enumType = Enum_Type::RETRY;
    StartRoutine(ProcessPopupClose());
}

// Declines the current offer. This method and AndroidBackButton call each other, but for opposite
// stages, so a call is passed on at most once.
void PopupIngameOutOfMoves::OnClickCancel() {
    if (enumType == Enum_Type::RETRY) {
        // Under the retry board the close button is the back key there: no second report.
        AndroidBackButton();
        return;
    }
    if (!Offering(enumType)) return;
    PlayLevelPopupSound(E_SFX::kx_sfx_level_heart_brake);
    // The stage is left as it is, because ProcessPopupClose uses it to choose what follows the
    // declined offer.
    StartRoutine(ProcessPopupClose());
    MovePurchased(false);
}

void PopupIngameOutOfMoves::AndroidBackButton() {
    if (enumType != Enum_Type::RETRY) {
        OnClickCancel();
        return;
    }
    // Only once the board is up: not while the moves close the popup, nor while the
    // recommendation is on its way.
    if (_closing || _closed || !retryPanel || !retryPanel->activeSelf()) return;
    // The board may refuse by returning false, and then nothing closes.
    if (!retryBoard || !retryBoard->CancelQuietly()) return;
    StartRoutine(ProcessPopupClose());
}

// Takes about 0.6 seconds: the shrinking starts at once, the sound comes at 0.1, the fade runs
// from 0.3 to 0.6. The next step is chosen after that, so a new board does not appear over the old
// one.
rt::Routine PopupIngameOutOfMoves::ProcessPopupClose() {
    _closing = true;
    // The offer is declined: no jewel shop comes after it.
    if (_jewelShopPending) StopRoutine(_jewelShopPending);
    _jewelShopPending = {};
    // No offer can be tapped during the motion; ShowBoard or ShowRetryBoard enables the buttons
    // again.
    SetButtonEnables(false);
    if (_board) rt::Tweens::Scale(_board.Get(), rt::Vec3{0.6f, 0.6f, 1}, 0.4f).SetEase(rt::Ease::InBack);
    co_await rt::WaitForSeconds{0.1f};
    PlayLevelPopupSound(E_SFX::kx_sfx_common_pop_out);
    co_await rt::WaitForSeconds{0.2f};
    FadeGroup(BoardGroup(), 0, 0.3f);
    co_await rt::WaitForSeconds{0.3f};
    // Cleared before the next stage starts, since AndroidBackButton ignores the back key while it
    // is set.
    _closing = false;
    switch (enumType) {
        case Enum_Type::RETRY:
            Hide();
            break;
        case Enum_Type::CONTINUE_BY_AD:
            CheckRetryBoard();
            break;
        case Enum_Type::CONTINUE_BY_JEWEL:
            // The video offer is skipped if its moves were already taken or the reward is not
            // available; the retry step follows directly.
            if (GameState::Instance()->hasGotMoveFromAD ||
                !GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::MOVE_PLUS_AT_FAIL)) {
                CheckRetryBoard();
            } else {
                enumType = Enum_Type::CONTINUE_BY_AD;
                ShowBoard();
            }
            break;
    }
}

void PopupIngameOutOfMoves::CheckRetryBoard() {
    // Set before anything is shown, so that the close button and the back key already follow the
    // retry rules while a recommendation is open.
    enumType = Enum_Type::RETRY;
    const int item = CheckRecommendBooster();
    if (item < 1) ShowRetryBoard(0);
    else ShowRecommendPopup(item);
}

// Returns the item to recommend, or 0 for none. It recommends on every third failure in a row or
// on the last life, and among the candidates prefers the one the player owns most of.
int PopupIngameOutOfMoves::CheckRecommendBooster() const {
    // The failure ending now is not counted yet.
    const int failsInARow = UserData::Instance().statistics().LastLevelFailCountVolatile + 1;
    LifeManager* lives = LifeManager::Instance();
    const bool lastLife = lives->currentLife() == 1 && !lives->isUnlimited();
    // With 2 failures stored, this one is the third, 3 % 3 is 0 and a booster is recommended. With
    // 3 stored it is the fourth, and just the last life of a player without unlimited lives leads
    // to one.
    if (failsInARow % 3 != 0 && !lastLife) return 0;
    // Each candidate is gated by its own slot (item 21 + k, bit k). The first candidate is the
    // default whether the level allows it or not; a later one must be allowed and owned more.
    const GameLevelData& level = GameState::Instance()->leveldata;
    const auto owned = [](int item) {
        const ItemUserDataSpec* spec = UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(item);
        // An item without a user record counts as 0 owned.
        return spec ? spec->item_cnt : 0;
    };
    int best = itemOrder[0], bestCount = owned(best);
    for (const int item : itemOrder) {
        if (!level.CheckBoosterItemPermission(item - 21)) continue;
        // A strict comparison, so a tie keeps the earlier candidate: with 0, 2 and 2 owned, all
        // allowed, the second one wins.
        if (owned(item) > bestCount) {
            best = item;
            bestCount = owned(item);
        }
    }
    return best;
}

// The retry board follows in both cases: with the booster flag from the recommendation's callback,
// or with 0 if that popup could not be opened. Without this fallback the player would be left with
// a faded-out board.
void PopupIngameOutOfMoves::ShowRecommendPopup(int itemIndex) {
    const rt::Handle<PopupIngameOutOfMoves> self(this);
    PopupManager::Instance()->Show<PopupRecommendItem>().Then([self, itemIndex](rt::Handle<PopupRecommendItem> popup) {
        if (!self) return;
        if (!popup) {
            Debug::LogError("PopupIngameOutOfMoves: no booster recommendation; the retry board comes at once");
            self->ShowRetryBoard(0);
            return;
        }
        popup->SetForRecommend(itemIndex, [self](int boosterFlag) {
            if (self) self->ShowRetryBoard(boosterFlag);
        });
    });
}

void PopupIngameOutOfMoves::ShowRetryBoard(int boosterFlag) {
    // The recommendation answers later, and the popup may have been closed by then.
    if (_closed) return;
    // ProcessPopupClose disabled the buttons. The close button is needed again here, while both
    // offer buttons are hidden.
    SetButtonEnables(true);
    SetShown(btnBuyMovesWithJewel, false);
    SetShown(btnShowAd, false);
    if (!retryPanel || !retryBoard) {
        Debug::LogError("PopupIngameOutOfMoves: no retry board; the level ends as lost");
        // The stage is RETRY and no board can ask the player, so the popup hides and the scene's
        // continuation still runs.
        Hide();
        return;
    }
    retryPanel->transform()->SetParent(transform(), false);
    retryPanel->transform()->SetLocalPosition({0, 0, 0});
    retryPanel->SetActive(true);
    retryBoard->Show(GameState::Instance()->leveldata);
    PopInBoard(retryPanel->transform(), PanelGroup());
    const rt::Handle<PopupIngameOutOfMoves> self(this);
    // The board gets the continuation without std::move, so the member keeps it for OnComplete.
    retryBoard->SetHide([self] {
        if (self) self->Hide();
    }, onClose, boosterFlag);
    retryBoard->OnItemPopupIn = [self] {
        if (self) self->OnItemPopupIn();
    };
    retryBoard->OnItemPopupOut = [self] {
        if (self) self->OnItemPopupOut();
    };
    PlayLevelPopupSound(E_SFX::kx_sfx_common_pop_in);
}

void PopupIngameOutOfMoves::OnItemPopupIn() {
    // The panel turns transparent but stays active, so the active check in AndroidBackButton still
    // holds while the item popup is open.
    if (rt::CanvasGroup* group = PanelGroup()) group->alpha = 0;
}

void PopupIngameOutOfMoves::OnItemPopupOut() {
    if (rt::CanvasGroup* group = PanelGroup()) group->alpha = 1;
}

// Replaces the base class's hide, which follows in OnComplete. The flag makes repeated calls from
// the board, the back key or the closing routine harmless.
void PopupIngameOutOfMoves::Hide() {
    if (_closed) return;
    _closed = true;
    if (btnPlusJewel) btnPlusJewel->Hide();
    // Taken whenever the panel exists, even if it was not shown, as after bought moves; fading an
    // inactive panel is then of no consequence.
    if (retryPanel) {
        StartRoutine(ProcessRetryPopupClose());
        return;
    }
    OnComplete();
}

rt::Routine PopupIngameOutOfMoves::ProcessRetryPopupClose() {
    FadeGroup(PanelGroup(), 0, 0.3f);
    if (retryPanel) rt::Tweens::Scale(retryPanel->transform(), rt::Vec3{0.6f, 0.6f, 1}, 0.4f).SetEase(rt::Ease::OutBack);
    // Comes before the first wait, so the scene's continuation does not have to wait for the
    // panel's 0.4 second motion or the sound.
    OnComplete();
    co_await rt::WaitForSeconds{0.1f};
    PlayLevelPopupSound(E_SFX::kx_sfx_common_pop_out);
    co_await rt::WaitForSeconds{0.3f};
}

void PopupIngameOutOfMoves::OnComplete() {
    // The member is emptied first, so the continuation runs once even if it leads back here.
    if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
    // Must name the base class: this class's own Hide would return at once, because _closed is
    // already true.
    AnimatorPopup::Hide();
}

void PopupIngameOutOfMoves::AddMoves(int moves) {
    GameState& state = *GameState::Instance();
    state.SetCurrentMove(state.CurrentMove() + moves);
    // Read back after the setter, so both counters agree on whatever value the game state has
    // taken.
    state.RemainMove = state.CurrentMove();
}

void PopupIngameOutOfMoves::FlyExtraMove(int kind) {
    // The moves are already added: the flight only shows them.
    CommonEffect* common = EffectManager::HasInstance() ? EffectManager::Instance()->common() : nullptr;
    if (common) common->ExtraMove(kind, nullptr);
}

// Reports an accepted or declined offer together with the state of the level. The goals left are
// summed over all targets: two targets at 4 and 3 give 7, and an empty entry is skipped.
void PopupIngameOutOfMoves::MovePurchased(bool bought) {
    const GameState& state = *GameState::Instance();
    int goalsLeft = 0;
    for (const auto& target : state.collectTargets)
        if (target) goalsLeft += target->currentcount();
    AppEventManager::MOVE_PURCHASED(state.leveldata.gid, GameConfig::option.MOVE_PLUS_5, state.extraMovePurchaseCount,
                                    goalsLeft, bought, static_cast<int>(state.leveldata.level_type), state.boosterFlag,
                                    state.ItemUseCount);
}

void RegisterIngameOutOfMovesTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupIngameOutOfMoves>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupIngameOutOfMoves", parent);
        AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 760});
        rt::RectTransform* board = frame.board;
        // The board opens and closes with the popup's own motions, not the animator's.
        frame.animatorRoot->SetEnabled(false);
        frame.animatorRoot = nullptr;
        // Needed by BoardGroup: without it FadeGroup would skip the board, and the board would not
        // fade out on closing.
        board->gameObject()->AddComponent<rt::CanvasGroup>();
        // The title under the jewel counter of the top corner, not beside it.
        MakeText("Title", board, {600, 80}, {0, 260}, 52);
        rt::RectTransform* warning = MakeRect("Warning", board, {600, 50}, {0, 200});
        MakeText("Text", warning, {600, 50}, {0, 0}, 26);
        // Hidden until SetBg finds a special level.
        warning->gameObject()->SetActive(false);
        BuildProgressRow(board, {0, 110});
        rt::Button* buy = CreateLevelPopupButton("BtnBuyMoves", board, {0, -200}, {400, 120}, "+5");
        buy->transform()->Find("Text")->SetLocalPosition({-90, 0, 0});
        // A picture inside the button. The counter that BrimAwake looks up as "Board/Jewel" is the
        // separate rect further down, directly under the board.
        MakeImage("Jewel", static_cast<rt::RectTransform*>(buy->transform()), "icon_jewel", {50, 50}, {30, 0});
        MakeButtonLabel("Price", buy, {120, 60}, {120, 0}, 40);
        // In the same place as the buy button, which works because SetButtonStatus shows one of
        // the two at a time.
        CreateLevelPopupButton("BtnShowAd", board, {0, -200}, {400, 120}, "+3 video");
        CreateLevelPopupButton("BtnClose", board, {320, 320}, {90, 90}, "X");
        rt::RectTransform* jewel = MakeRect("Jewel", board, {240, 70}, {-220, 345});
        MakeImage("Icon", jewel, "icon_jewel", {60, 60}, {-80, 0});
        MakeText("Amount", jewel, {120, 60}, {10, 0}, 34);
        MakeButtonLabel("Label", MakeButton("Plus", jewel, "ui_button_green", {50, 50}, {95, 0}), {50, 50}, {0, 0}, 36, "+");
        jewel->gameObject()->AddComponent<LobbyUIJewel>();
        jewel->gameObject()->SetActive(false);
        // A child of the root, not of the board: the board is shrunk and faded out before the
        // retry panel appears and would take the panel with it.
        CreateRetryBoard("RetryPanel", root)->transform()->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
        frame.Bind(*root->gameObject()->AddComponent<PopupIngameOutOfMoves>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
