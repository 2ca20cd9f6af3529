/*
 * Presents a cleared level: it records the clear, shows the level number with a title animation,
 * then lets the player go on or return to the lobby. Set stores the two callbacks; Show calls
 * Refresh, which closes the input gate and starts Process, and Process hands over to Reveal for
 * the timed entrance of the buttons. _readyForBackButton is that gate: both click handlers ignore
 * input until Reveal has opened it. The instance is kept after use, so a show has to put back what
 * the last one changed.
 */
#include "shop/PopupLevelReward.h"

#include <utility>

#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/RewardAnimations.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void RewardListItems::Reset() {
    if (!myAnimator) myAnimator = gameObject()->GetComponent<rt::Animator>();
}

void RewardListItems::SetListItemType(Enum_RewardListItemType type, int amount) {
    const auto play = [this](const char* state) {
        // Without an animator just the animation is missing; coins and cash are still shown and
        // added.
        if (myAnimator) AnimationPlayer::PlayAnimator(myAnimator.Get(), state);
    };
    // Changes the player's balance, so a second call for the same reward pays twice. The observers
    // are told after the sum, when the new balance is in place. Goods other than coins notify the
    // cash observer, which suits the two uses below.
    const auto add = [&](E_Goods goods) {
        if (itemText) itemText->SetText(Format("{0:n0}", amount));
        UserData::Instance().commonData().Sum(goods, amount);
        if (goods == E_Goods::COIN) ObserverManager::Instance().coin().Notify();
        else ObserverManager::Instance().cash().Notify();
    };
    switch (type) {
        // The amount is not used for this kind.
        case Enum_RewardListItemType::SpecialTask: play("FX_RewardListItems_SpTask"); break;
        case Enum_RewardListItemType::Coin:
            play("FX_RewardListItems_Coin");
            add(E_Goods::COIN);
            break;
        case Enum_RewardListItemType::Cash:
            play("FX_RewardListItems_Cash");
            add(E_Goods::CASH);
            break;
    }
}

void PopupLevelReward::BrimAwake() {
    // Kept for the next show, so the buttons are wired once here.
    destroyAfterUse = false;
    if (!goButtonGroup) {
        if (rt::Transform* group = transform()->Find("Board/ButtonGroup")) goButtonGroup = group->gameObject();
    }
    if (goButtonGroup) _cgButtonGroup = goButtonGroup->GetComponent<rt::CanvasGroup>();
    if (!btnContinue) btnContinue = FindChildComponent<rt::Button>(transform(), "Board/ButtonGroup/ButtonContinue");
    if (!btnMoveToLobby) btnMoveToLobby = FindChildComponent<rt::Button>(transform(), "Board/ButtonGroup/ButtonLobby");
    if (!btnBg) btnBg = FindChildComponent<rt::Button>(transform(), "Bg");
    if (!textLevel) textLevel = FindChildComponent<rt::Text>(transform(), "Board/Level");
    if (!fxResultTitle) fxResultTitle = FindChildComponent<rt::Animator>(transform(), "Board/Title");
    // The order of the children matters: Refresh turns on the front entry, which the template
    // makes the coin entry.
    if (_rewardListItems.empty()) {
        if (rt::Transform* list = transform()->Find("Board/Rewards"))
            for (rt::Transform* child : list->children())
                if (auto* item = child->gameObject()->GetComponent<RewardListItems>()) _rewardListItems.emplace_back(item);
    }
    const rt::Handle<PopupLevelReward> self(this);
    if (btnContinue) btnContinue->onClick.Subscribe([self] {
        if (self) self->OnClickContinue();
    });
    // The lobby button and the background share one handler, so a tap beside the board also leaves
    // for the lobby once the gate is open.
    for (const rt::Handle<rt::Button>& button : {btnMoveToLobby, btnBg})
        if (button) button->onClick.Subscribe([self] {
            if (self) self->OnClickMoveToLobby();
        });
}

void PopupLevelReward::Set(Action close, Action restart) {
    // Both callbacks are replaced together and stay until the next Set. Either may be empty, as
    // they are tested before being called.
    onClose = std::move(close);
    _onRestart = std::move(restart);
}

void PopupLevelReward::Show() {
    AbstractPopup::Show();
    // Comes before the level text is read, because it starts the routine that updates the player's
    // data for the clear.
    Refresh();
    SoundManager* sound = SoundManager::Instance();
    sound->game().bgm().Stop();
    sound->game().sfx().Play(E_SFX::kx_bgm_ingame_finale_end);
    // An earlier show may have left the buttons active and opaque; they are put away again until
    // Reveal.
    if (_cgButtonGroup) _cgButtonGroup->alpha = 0;
    if (goButtonGroup) goButtonGroup->SetActive(false);
    if (textLevel) textLevel->SetText(Format("{0}", UserData::Instance().commonData().level));
    // Pairs of widget path and text id; a label that is not found is skipped.
    for (const auto& [path, id] : {std::pair{"Board/LevelCaption", "200000"}, {"Board/ButtonGroup/ButtonContinue/Label", "260003"}})
        if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), path)) label->SetText(LocalString(id));
    if (fxResultTitle) AnimationPlayer::PlayAnimator(fxResultTitle.Get(), "FX_Result_Vestora");
}

void PopupLevelReward::Refresh() {
    GameState::Instance()->SetCurrentRewardCoin(kRewardCoin);
    if (!_rewardListItems.empty() && _rewardListItems.front()) _rewardListItems.front()->gameObject()->SetActive(true);
    // Closed before the routines start, since Reveal is what opens it again.
    _readyForBackButton = false;
    StartRoutine(Process());
}

rt::Routine PopupLevelReward::Process() {
    // Showing the popup is what records the clear, so showing it twice for one level would record
    // it twice.
    UserData::Instance().commonData().UpdateForLevelClear();
    // A routine of its own, so Process can end a frame later while the reveal goes on.
    StartRoutine(Reveal());
    co_await rt::NextFrame{};
}

rt::Routine PopupLevelReward::Reveal() {
    // The three waits add up to 0.7 + 0.8 + 0.8 = 2.3 seconds before the buttons appear.
    co_await rt::WaitForSeconds{0.7f};
    co_await rt::WaitForSeconds{0.8f};
    co_await rt::WaitForSeconds{0.8f};
    if (goButtonGroup) goButtonGroup->SetActive(true);
    if (_cgButtonGroup) {
        _cgButtonGroup->alpha = 0;
        // The tween works on a copy of the handle and not through the popup. If the group goes
        // away, the getter answers with the target value 1 and the setter does nothing.
        const rt::Handle<rt::CanvasGroup> group = _cgButtonGroup;
        // A fade left from an earlier show would otherwise write the same alpha at the same time.
        _fade.Kill();
        _fade = rt::Tweens::Float([group] { return group ? group->alpha : 1.0f; },
                                  [group](float a) {
                                      if (group) group->alpha = a;
                                  },
                                  1.0f, kButtonFadeSeconds);
    }
    // Set at the start of the fade and not at its end: clicks count from about 2.3 seconds, while
    // the buttons reach full opacity 0.8 seconds later.
    _readyForBackButton = true;
}

void PopupLevelReward::OnClickContinue() {
    if (!_readyForBackButton) return;
    // Copied because the level-start popup answers later, when this one has been told to hide and
    // may have been given other callbacks.
    Action restart = _onRestart;
    PopupManager::Instance()->Show<PopupGameStart>().Then([restart](rt::Handle<PopupGameStart> popup) {
        // Without the level-start popup the player would be left with no way on, so the lobby is
        // the fallback.
        if (!popup) {
            Debug::LogError("PopupLevelReward: the level-start popup could not open; back to the lobby");
            SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_LOBBY);
            return;
        }
        popup->Set(Enum_LevelType::Normal, [restart](bool bPlay) {
            // Declining to play leads to the lobby too, since this screen no longer offers a
            // choice by then.
            if (!bPlay) SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_LOBBY);
            else if (restart) restart();
        }, -1, 0);
    });
    Hide();
}

void PopupLevelReward::OnClickMoveToLobby() {
    if (!_readyForBackButton) return;
    // Called before Hide, so the opener's code runs before the popup starts to go.
    if (onClose) onClose();
    Hide();
}

void RegisterPopupLevelRewardTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupLevelReward>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupLevelReward", parent);
        // The whole screen behind the board leads to the lobby.
        rt::RectTransform* board = MakeDimmedBoard(root, {500, 620});
        root->Find("Bg")->gameObject()->AddComponent<rt::Button>();
        rt::RectTransform* title = MakeRect("Title", board, {400, 140}, {0, 220});
        MakeImage("Star", title, "icon_star", {140, 140}, {0, 0});
        title->gameObject()->AddComponent<rt::Animator>()->SetController(LevelResultTitleController());
        MakeText("LevelCaption", board, {300, 40}, {0, 125}, 30);
        MakeText("Level", board, {300, 90}, {0, 70}, 72)->color = {0.62f, 0.26f, 0.0f, 1};
        rt::RectTransform* rewards = MakeRect("Rewards", board, {460, 130}, {0, -60});
        // The coins first: the one entry a show turns on.
        const std::pair<const char*, float> entries[3] = {{"icon_coin", 0}, {"icon_cash", -150}, {"icon_star", 150}};
        // Centres 150 apart with widths of 140 leave gaps of 10. The entries can share one name
        // because BrimAwake collects them by component, in this order.
        for (const auto& [icon, x] : entries) {
            rt::RectTransform* entry = MakeRect("Entry", rewards, {140, 130}, {x, 0});
            MakeImage("Panel", entry, "ui_panel", {130, 130}, {0, 0})->type = rt::Image::Type::Sliced;
            MakeImage("Icon", entry, icon, {70, 70}, {0, 18});
            auto* item = entry->gameObject()->AddComponent<RewardListItems>();
            item->itemText = MakeText("Amount", entry, {130, 34}, {0, -38}, 24);
            entry->gameObject()->AddComponent<rt::Animator>()->SetController(RewardListEntryController());
            // The component is added before the animator, so a lookup made on creation would have
            // found none; this call picks the animator up.
            item->Reset();
            entry->gameObject()->SetActive(false);
        }
        rt::RectTransform* group = MakeRect("ButtonGroup", board, {460, 100}, {0, -225});
        group->gameObject()->AddComponent<rt::CanvasGroup>();
        // This label is built without a text; Show fills it through the path
        // "Board/ButtonGroup/ButtonContinue/Label".
        MakeButtonLabel("Label", MakeButton("ButtonContinue", group, "ui_button_green", {220, 90}, {-115, 0}), {200, 60}, {0, 0}, 32);
        // Back to the lobby: the lobby's home icon.
        MakeImage("Icon", static_cast<rt::RectTransform*>(MakeButton("ButtonLobby", group, "ui_button_blue", {220, 90}, {115, 0})->transform()),
                  "lobby_icon_home", {64, 64}, {0, 0})->raycastTarget = false;
        root->gameObject()->AddComponent<PopupLevelReward>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
