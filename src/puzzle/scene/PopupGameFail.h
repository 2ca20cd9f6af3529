// The end of a lost level: the retry board, shown by the fail popup (and later by the
// out-of-moves offer), writes Retry or Cancel into the game state and ends once, after the
// interstitial when one is due. For now the board's title and its two buttons; the clear
// conditions, the booster slots and the opening animation come with the boards themselves.
#pragma once

#include <functional>
#include <utility>

#include "foundation/Format.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "runtime/Component.h"
#include "services/ADManager.h"
#include "ui/PopupCommon.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

class GameRetryBoard : public rt::Component {
public:
    using Callback = std::function<void()>;

    rt::Handle<rt::Button> buttonRetry, buttonCancel;
    rt::Handle<rt::Text> txtTitle;
    GameLevelData gameLevelData;
    bool isRetry = false;
    int nFlag = 0;
    Callback onClose;

    void Awake() override {
        buttonRetry = LevelPopupButtonAt(transform(), "ButtonRetry");
        buttonCancel = LevelPopupButtonAt(transform(), "ButtonCancel");
        if (rt::Transform* t = transform()->Find("Title")) txtTitle = t->gameObject()->GetComponent<rt::Text>();
        const rt::Handle<GameRetryBoard> self(this);
        if (buttonRetry) buttonRetry->onClick.Subscribe([self] {
            if (self) self->OnClickRety();
        });
        if (buttonCancel) buttonCancel->onClick.Subscribe([self] {
            if (self) self->OnClickCancel();
        });
    }

    /// Fills the board for `level`; a pending two-move reward of the level-start ad is dropped.
    void Show(const GameLevelData& level) {
        gameLevelData = level;
        _decided = false;
        SoundManager::Instance()->game().bgm().Stop();
        if (buttonRetry) buttonRetry->SetInteractable(true);
        GameState& state = *GameState::Instance();
        state.extraMove = false;
        if (txtTitle) txtTitle->SetText(Format("{0} {1}", LocalString("200000"), state.leveldata.gid));
    }
    void SetHide(Callback onHide, Callback close, int /*startBoosterFlag*/) {
        _onHide = std::move(onHide);
        onClose = std::move(close);
    }
    /// The chosen boosters; none until the board has its slots.
    int GetBoosterFlag() const { return 0; }

    void OnClickRety() {
        if (!Decide()) return;
        if (buttonRetry) buttonRetry->SetInteractable(false);
        isRetry = true;
        nFlag = GetBoosterFlag();
        GameState& state = *GameState::Instance();
        state.isRetryRequested = true;
        state.boosterFlag = nFlag;
        PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
        CheckInterstitialAd();
    }
    void OnClickCancel() {
        if (!Decide()) return;
        PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
        isRetry = false;
        CheckInterstitialAd();
    }
    /// Cancel without the interstitial check (the back key); false when already decided.
    bool CancelQuietly() {
        if (!Decide()) return false;
        isRetry = false;
        return true;
    }

    /// The board ends after the interstitial when one is due now, else at once.
    void CheckInterstitialAd() {
        InterstitialAD* ad = ADManager::Instance().interstitial();
        if (!ad || !GameConfig::adConfig.IsAvailableInterstitial(true)) {
            OnHide();
            return;
        }
        const rt::Handle<GameRetryBoard> self(this);
        const auto onHide = [self] {
            if (self) self->OnHide();
        };
        ad->ShowAD(ADConfig::Enum_Reward::INTERSTITIAL, "Clear count", onHide, onHide);
    }
    void OnHide() {
        if (Callback onHide = std::exchange(_onHide, nullptr)) onHide();
    }

private:
    // One decision per showing: Retry, Cancel and the back key after it change nothing.
    bool Decide() {
        if (_decided) return false;
        _decided = true;
        return true;
    }
    Callback _onHide;
    bool _decided = false;
};

class PopupGameFail : public AnimatorPopup {
public:
    rt::Handle<GameRetryBoard> retryBoard;
    std::function<void()> onClose;

    void BrimAwake() override {
        AnimatorPopup::BrimAwake();
        destroyAfterUse = false;
        if (rt::Transform* t = transform()->Find("Board/RetryBoard")) retryBoard = t->gameObject()->GetComponent<GameRetryBoard>();
    }
    /// `close` runs once when the popup has closed; the scene then reads the game state.
    void Set(std::function<void()> close) {
        onClose = std::move(close);
        const rt::Handle<PopupGameFail> self(this);
        if (retryBoard) retryBoard->SetHide([self] {
            if (self) self->HideBoard();
        }, onClose, 0);
    }
    void Show() override {
        AnimatorPopup::Show();
        if (retryBoard) retryBoard->Show(GameState::Instance()->leveldata);
        PlayLevelPopupSound(E_SFX::kx_sfx_level_fail);
    }
    void HideBoard() { Hide(); }
    void OnHide() override {
        AnimatorPopup::OnHide();
        if (std::function<void()> close = std::exchange(onClose, nullptr)) close();
    }
    /// Closes like Cancel, without the interstitial.
    void AndroidBackButton() override {
        if (!retryBoard || retryBoard->CancelQuietly()) Hide();
    }
};

/// A retry board filling `parent`: the title, Retry and Cancel.
inline GameRetryBoard* CreateRetryBoard(std::string_view name, rt::Transform* parent) {
    rt::RectTransform* board = rt::RectTransform::Create(std::string(name), parent);
    board->SetAnchors({0, 0}, {1, 1});
    board->SetSizeDelta({0, 0});
    CreateTemplateLabel("Title", board, {700, 90}, {0, 290}, 52, rt::Color{1, 1, 1, 1});
    CreateLevelPopupButton("ButtonRetry", board, {180, -240}, {320, 120}, "Retry");
    CreateLevelPopupButton("ButtonCancel", board, {-180, -240}, {320, 120}, "Cancel");
    return board->gameObject()->AddComponent<GameRetryBoard>();
}

/// The template "PopupGameFail": the board with the retry board's title, Retry and Cancel.
inline void RegisterGameFailTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameFail>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameFail", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 760});
        CreateRetryBoard("RetryBoard", frame.board);
        frame.Bind(*root->gameObject()->AddComponent<PopupGameFail>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
