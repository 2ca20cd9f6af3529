// The offer when the moves run out: five moves for jewels, then once per level three moves for
// a rewarded video when the ad rules allow it, then the retry board. Buying or watching closes
// it with the moves added; otherwise the level is lost and the scene reads the board's decision.
// For now the offer's buttons and the retry board; the progress widgets, the booster
// recommendation, the extra-move effect and the animations come with the popup itself.
#pragma once

#include <functional>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/ObserverManager.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/PopupGameFail.h"
#include "runtime/Routine.h"
#include "services/AppEventManager.h"
#include "shop/PopupJewelShop.h"

namespace Brimlet {

class PopupIngameOutOfMoves : public AnimatorPopup {
public:
    enum class Enum_Type { CONTINUE_BY_JEWEL = 0, CONTINUE_BY_AD = 1, RETRY = 2 };
    static constexpr int kJewelMoves = 5;
    static constexpr int kAdMoves = 3;

    rt::Handle<rt::Button> btnBuyMovesWithJewel, btnShowAd, btnClose;
    rt::Handle<rt::Text> tfPrice;
    rt::Handle<rt::GameObject> retryPanel;
    rt::Handle<GameRetryBoard> retryBoard;
    std::function<void()> onClose;
    Enum_Type enumType = Enum_Type::CONTINUE_BY_JEWEL;

    void BrimAwake() override {
        AnimatorPopup::BrimAwake();
        destroyAfterUse = false;
        btnBuyMovesWithJewel = LevelPopupButtonAt(transform(), "Board/BtnBuyMoves");
        btnShowAd = LevelPopupButtonAt(transform(), "Board/BtnShowAd");
        btnClose = LevelPopupButtonAt(transform(), "Board/BtnClose");
        if (rt::Transform* t = transform()->Find("Board/BtnBuyMoves/Text")) tfPrice = t->gameObject()->GetComponent<rt::Text>();
        if (rt::Transform* t = transform()->Find("RetryPanel")) {
            retryPanel = t->gameObject();
            retryBoard = t->gameObject()->GetComponent<GameRetryBoard>();
            t->gameObject()->SetActive(false);
        }
        const rt::Handle<PopupIngameOutOfMoves> self(this);
        const auto bind = [self](rt::Button* b, void (PopupIngameOutOfMoves::*action)()) {
            if (b) b->onClick.Subscribe([self, action] {
                if (self) ((*self).*action)();
            });
        };
        bind(btnClose.Get(), &PopupIngameOutOfMoves::OnClickCancel);
        bind(btnBuyMovesWithJewel.Get(), &PopupIngameOutOfMoves::OnClickAddMoves);
        bind(btnShowAd.Get(), &PopupIngameOutOfMoves::OnBtnShowAd);
    }
    /// `close` runs once when the popup has closed.
    void Set(std::function<void()> close) { onClose = std::move(close); }

    void Show() override {
        AnimatorPopup::Show();
        if (retryPanel) retryPanel->SetActive(false);
        _closing = false;
        _closed = false;
        enumType = Enum_Type::CONTINUE_BY_JEWEL;
        ShowBoard();
    }
    void ShowBoard() {
        SetButtonEnables(true);
        SetButtonStatus();
    }
    void SetButtonStatus() {
        if (enumType == Enum_Type::CONTINUE_BY_JEWEL) {
            if (tfPrice) tfPrice->SetText(Format("{0}", GameConfig::option.MOVE_PLUS_5));
            SetShown(btnBuyMovesWithJewel, true);
            SetShown(btnShowAd, false);
            SoundManager::Instance()->game().bgm().Stop();
            PlayLevelPopupSound(E_SFX::kx_sfx_level_out_of_moves);
        } else if (enumType == Enum_Type::CONTINUE_BY_AD) {
            SetShown(btnBuyMovesWithJewel, false);
            SetShown(btnShowAd, true);
        }
    }
    void SetButtonEnables(bool b) {
        _enabled = b;
        for (const rt::Handle<rt::Button>& button : {btnBuyMovesWithJewel, btnShowAd, btnClose})
            if (button) button->SetInteractable(b);
    }

    void OnClickAddMoves() {
        if (!Offering(Enum_Type::CONTINUE_BY_JEWEL)) return;
        const int price = GameConfig::option.MOVE_PLUS_5;
        CommonData& common = UserData::Instance().commonData();
        if (common.jewel() < price) {
            PlayLevelPopupSound(E_SFX::kx_sfx_common_feedback_negative);
            StartRoutine(OpenJewelShopAfter(0.5f));
            AppEventManager::NO_MORE_JEWEL("Move+", "", price);
            return;
        }
        GameState& state = *GameState::Instance();
        AddMoves(kJewelMoves);
        ++state.extraMovePurchaseCount;
        SetContinueGame();
        AppEventManager::JEWEL_CONSUMED("Move+", price);
        common.Consume(E_Goods::JEWEL, price);
        ObserverManager::Instance().jewel().Notify();
        PlayLevelPopupSound(E_SFX::kx_sfx_common_feedback_positive);
        MovePurchased(true);
    }
    void OnBtnShowAd() {
        if (!Offering(Enum_Type::CONTINUE_BY_AD)) return;
        RewardAD* ad = ADManager::Instance().reward();
        if (!ad) {
            Debug::LogWarning("PopupIngameOutOfMoves: no rewarded video before the ads have started");
            return;
        }
        const rt::Handle<PopupIngameOutOfMoves> self(this);
        ad->ShowAD(ADConfig::Enum_Reward::MOVE_PLUS_AT_FAIL, "3 move Popup", [self] {
            if (self) self->OnWatchAd();
        }, nullptr);
    }
    /// The video paid out: three more moves and the level goes on.
    void OnWatchAd() {
        if (!Offering(Enum_Type::CONTINUE_BY_AD)) return;  // a late report after the popup moved on
        GameState::Instance()->hasGotMoveFromAD = true;
        AddMoves(kAdMoves);
        SetContinueGame();
    }
    void SetContinueGame() {
        SoundManager::Instance()->lobby().bgm().Stop();
        SoundManager::Instance()->game().bgm().Play(E_BGM::qvr_bgm_in);
        enumType = Enum_Type::RETRY;
        StartRoutine(ProcessPopupClose());
    }
    void OnClickCancel() {
        if (enumType == Enum_Type::RETRY) {
            // The close button over the retry board is the back key there.
            AndroidBackButton();
            return;
        }
        if (!Offering(enumType)) return;
        PlayLevelPopupSound(E_SFX::kx_sfx_level_heart_brake);
        StartRoutine(ProcessPopupClose());
        MovePurchased(false);
    }
    /// The offers: as Cancel. The retry board: closes without a retry and without the interstitial.
    void AndroidBackButton() override {
        if (enumType != Enum_Type::RETRY) {
            OnClickCancel();
            return;
        }
        if (_closing || _closed || !retryBoard || !retryBoard->CancelQuietly()) return;
        StartRoutine(ProcessPopupClose());
    }

    void CheckRetryBoard() {
        enumType = Enum_Type::RETRY;
        ShowRetryBoard(0);
    }
    void ShowRetryBoard(int boosterFlag) {
        SetButtonEnables(true);
        SetShown(btnBuyMovesWithJewel, false);
        SetShown(btnShowAd, false);
        if (!retryPanel || !retryBoard) {
            Debug::LogError("PopupIngameOutOfMoves: no retry board; the level ends as lost");
            Hide();
            return;
        }
        retryPanel->SetActive(true);
        retryBoard->Show(GameState::Instance()->leveldata);
        const rt::Handle<PopupIngameOutOfMoves> self(this);
        retryBoard->SetHide([self] {
            if (self) self->Hide();
        }, onClose, boosterFlag);
        PlayLevelPopupSound(E_SFX::kx_sfx_common_pop_in);
    }
    /// Closes once: `onClose`, then the popup's own close.
    void Hide() override {
        if (_closed) return;
        _closed = true;
        if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
        AnimatorPopup::Hide();
    }

private:
    static void SetShown(const rt::Handle<rt::Button>& button, bool shown) {
        if (button) button->gameObject()->SetActive(shown);
    }
    // Its offer is on the board and no close is under way.
    bool Offering(Enum_Type stage) const { return _enabled && !_closing && !_closed && enumType == stage; }
    void AddMoves(int moves) {
        GameState& state = *GameState::Instance();
        state.SetCurrentMove(state.CurrentMove() + moves);
        state.RemainMove = state.CurrentMove();
    }
    void MovePurchased(bool bought) {
        const GameState& state = *GameState::Instance();
        int goalsLeft = 0;
        for (const auto& target : state.collectTargets)
            if (target) goalsLeft += target->currentcount();
        AppEventManager::MOVE_PURCHASED(state.leveldata.gid, GameConfig::option.MOVE_PLUS_5, state.extraMovePurchaseCount,
                                        goalsLeft, bought, static_cast<int>(state.leveldata.level_type), state.boosterFlag,
                                        state.ItemUseCount);
    }
    rt::Routine OpenJewelShopAfter(float seconds) {
        co_await rt::WaitForSeconds{seconds};
        PopupJewelShop::InitializeAndShow();
        AppEventManager::INITIAL_LAUNCH_FUNNEL_1("97. No More Jewels");
        AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("97. No More Jewels");
    }
    rt::Routine ProcessPopupClose() {
        _closing = true;
        SetButtonEnables(false);
        co_await rt::WaitForSeconds{0.1f};
        PlayLevelPopupSound(E_SFX::kx_sfx_common_pop_out);
        co_await rt::WaitForSeconds{0.5f};
        _closing = false;
        switch (enumType) {
            case Enum_Type::RETRY:
                Hide();
                break;
            case Enum_Type::CONTINUE_BY_AD:
                CheckRetryBoard();
                break;
            case Enum_Type::CONTINUE_BY_JEWEL:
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

    bool _enabled = false;
    bool _closing = false;
    bool _closed = false;
};

/// The template "PopupIngameOutOfMoves": the offer's buttons and its retry board.
inline void RegisterIngameOutOfMovesTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupIngameOutOfMoves>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupIngameOutOfMoves", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 760});
        CreateLevelPopupButton("BtnBuyMoves", frame.board, {0, -240}, {360, 120}, "");
        CreateLevelPopupButton("BtnShowAd", frame.board, {0, -240}, {360, 120}, "+3");
        CreateLevelPopupButton("BtnClose", frame.board, {320, 320}, {90, 90}, "X");
        CreateRetryBoard("RetryPanel", root);
        frame.Bind(*root->gameObject()->AddComponent<PopupIngameOutOfMoves>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
