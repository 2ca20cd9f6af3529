/*
 * Loads the level the player is about to start, shows its goals and booster slots, and reports on
 * closing whether Play was chosen. The expected order is Show, then Set, which loads the level
 * into the game state and fills the board from it. Every way out runs through Hide and OnHide, and
 * _clickPlay carries the choice between them. OnHide gives that choice to the caller's callback
 * or, when none was set, starts the puzzle scene from the lobby itself. Buying a booster opens the
 * item shop above this popup and refreshes the matching slot afterwards.
 */
#include "puzzle/scene/PopupGameStart.h"

#include <string>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/LobbyTutorialManager.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/ADButtonInStart.h"
#include "puzzle/scene/BoosterItemSlot.h"
#include "puzzle/scene/ClearConditionPlaces.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupLifeShop.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace Brimlet {

namespace {

void PlaySfx(E_SFX sound) { SoundManager::Instance()->game().sfx().Play(sound); }

// Does nothing in a scene that has no goods bar.
void HideGoodsBar() {
    if (TopGoodsUI::HasInstance()) TopGoodsUI::Instance()->Hide();
}

}  // namespace

void PopupGameStart::BrimAwake() {
    rt::Transform* root = transform();
    btnPlay = FindChildComponent<rt::Button>(root, "Board/ButtonPlay");
    btnClose = FindChildComponent<rt::Button>(root, "Board/ButtonClose");
    tfTitle = FindChildComponent<rt::Text>(root, "Board/Title");
    FindBoosterSlots(goBoosterIcon, root, "Board/Boosters");
    Places().Find(root, "Board/Conditions");
    if (rt::Handle<rt::GameObject> bonus = FindChildObject(root, "Board/Bonus")) bonusObjects.push_back(bonus);
    const rt::Handle<PopupGameStart> self(this);
    if (btnPlay) btnPlay->onClick.Subscribe([self] {
        if (self) self->OnClickPlay();
    });
    if (btnClose) btnClose->onClick.Subscribe([self] {
        if (self) self->OnBtnClose();
    });
}

void PopupGameStart::Set(Enum_LevelType levelType, OnComplete onComplete, int specialLevel, int startBoosterFlag) {
    // Clears the choice of an earlier showing, which OnHide would otherwise report as a new Play.
    _clickPlay = false;
    onCompleteCallback = std::move(onComplete);
    _currentTargetLevelType = levelType;
    // Must be stored before LoadLevelAndSet, which reaches the special level through this member
    // in TryGetSpecialLevel.
    nSpecialLevel = specialLevel;
    LoadLevelAndSet(levelType, specialLevel);
    // Comes after the load, because SetLevelStyle has by then set up the slots for this level.
    SetStartBoosters(startBoosterFlag);
}

// Starts from the player's own normal level and switches to a special one just when it was asked
// for and TryGetSpecialLevel finds one. A request for a special level with none open thus loads
// the normal level.
void PopupGameStart::LoadLevelAndSet(Enum_LevelType targetType, int) {
    int level = UserData::Instance().commonData().level;
    Enum_LevelType type = Enum_LevelType::Normal;
    if (targetType == Enum_LevelType::Special) {
        int special = -1;
        if (TryGetSpecialLevel(special)) {
            level = special;
            type = Enum_LevelType::Special;
        }
    }
    // The success callback writes to this local by reference and the value is read right below, so
    // the code depends on LoadLevelData calling back before it returns.
    bool loaded = false;
    LevelDataLoader::LoadLevelData(
        level,
        [this, &loaded](const GameLevelData& data) {
            loaded = true;
            SetLevelStyle(data);
        },
        type, [](const std::string&) { Debug::LogError("Level load failed"); });
    // Without the level the game state still holds the one before, which Play would start.
    if (btnPlay) btnPlay->SetInteractable(loaded);
}

// A stored number of 0 or more wins: 0 is a valid level, and 7 gives 7 without a look at the task
// data. With -1 the first open special level is used, and if there is none the result is false
// with level set to -1.
bool PopupGameStart::TryGetSpecialLevel(int& level) const {
    if (nSpecialLevel >= 0) {
        level = nSpecialLevel;
        return true;
    }
    if (UserData::Instance().specialTaskData().TryGetFirstSpecialLevel(level)) return true;
    level = -1;
    return false;
}

void PopupGameStart::SetLevelStyle(const GameLevelData& levelData) {
    const bool special = levelData.level_type == Enum_LevelType::Special;
    if (tfTitle) {
        // A special level has no number in its title. For a normal one, with MAX_LEVEL 500, level
        // 500 still shows its number and level 501 shows "Max Level".
        if (special) tfTitle->SetText(LocalString("Bonus Level"));
        else if (CheckPlayable()) tfTitle->SetText(Format("{0} {1}", LocalString("200000"), UserData::Instance().commonData().level));
        else tfTitle->SetText("Max Level");
    }
    for (const rt::Handle<rt::GameObject>& go : bonusObjects) SetActiveIf(go, special);
    // Must come before SetClearConditions: ShowClearCondition takes the level's gid from the game
    // state, and would otherwise use the gid of the level before. Play later starts from this data
    // too.
    GameState::Instance()->leveldata = levelData;
    SetClearConditions(levelData);
    SetBoosters(levelData);
    // Takes the type of the level really loaded, which is Normal when a special level was
    // requested but none was open.
    _currentTargetLevelType = levelData.level_type;
}

void PopupGameStart::SetClearConditions(const GameLevelData& levelData) { ShowClearCondition(levelData.clear_rawcondition); }

void PopupGameStart::ShowClearCondition(std::string_view clearCondition) {
    Places().Show(clearCondition, GameState::Instance()->leveldata.gid);
}

void PopupGameStart::SetBoosters(const GameLevelData& levelData) {
    const rt::Handle<PopupGameStart> self(this);
    SetBoosterSlots(goBoosterIcon, levelData, _bInit, [self](int itemID) {
        if (self) self->OnItemBuy(itemID);
    });
}

void PopupGameStart::SetStartBoosters(int flag) { PreselectBoosterSlots(goBoosterIcon, flag); }

int PopupGameStart::GetBoosterFlag() const { return BoosterSlotsFlag(goBoosterIcon); }

bool PopupGameStart::CheckPlayable() const { return GameConfig::option.MAX_LEVEL >= UserData::Instance().commonData().level; }

void PopupGameStart::Show() {
    AnimatorPopup::Show();
    // The sound player plays one value at most once a frame, so this is heard once.
    PlaySfx(E_SFX::kx_sfx_common_pop_in);
    // Undoes the lock that OnClickPlay leaves on the button. Set has to follow Show, since it
    // locks Play again if the level fails to load.
    if (btnPlay) btnPlay->SetInteractable(true);
}

void PopupGameStart::OnShow() {
    AnimatorPopup::OnShow();
    // Stays empty when there is no Play button; the tutorial check runs either way.
    std::optional<rt::Vec3> at;
    if (btnPlay) at = btnPlay->transform()->position();
    LobbyTutorialManager::CheckAndExecute(LobbyTutorialManager::E_Type::GAME_START, at);
}

void PopupGameStart::OnClickPlay() {
    if (LifeManager::Instance()->CheckLifeAvailable()) {
        // Locks the button so that a second tap during the closing motion cannot start the level
        // again.
        if (btnPlay) btnPlay->SetInteractable(false);
        GameState::Instance()->boosterFlag = GetBoosterFlag();
        PlaySfx(E_SFX::zq_sfx_common_button);
        // Has to be set before Hide, which reads it to decide about the goods bar, and before
        // OnHide, which reports it.
        _clickPlay = true;
        Hide();
        return;
    }
    // Without a life the popup closes as not played: the callback gets false, and
    // DefaultLevelStart returns at once.
    _clickPlay = false;
    Hide();
    PopupManager::Instance()->Show<PopupLifeShop>().Then([](rt::Handle<PopupLifeShop>) {});
}

void PopupGameStart::OnBtnClose() {
    Hide();
    _clickPlay = false;
}

// The goods bar goes away just for Play; after a plain close it stays.
void PopupGameStart::Hide() {
    if (_clickPlay) HideGoodsBar();
    AnimatorPopup::Hide();
}

void PopupGameStart::OnHide() {
    AnimatorPopup::OnHide();
    // The callback is moved out before it runs, so it is called once per Set, and a new one stored
    // during the call is kept. The default start is for a popup without a callback.
    if (OnComplete callback = std::exchange(onCompleteCallback, nullptr)) callback(_clickPlay);
    else DefaultLevelStart();
}

void PopupGameStart::DefaultLevelStart() {
    if (!_clickPlay) return;
    // The direct start is meant for the lobby; in another scene, or without the transition
    // manager, Play has no further effect here.
    if (!SceneTransitionManagerRenew::HasInstance() ||
        SceneTransitionManagerRenew::Instance()->currentSceneType() != SceneType::E_LOBBY)
        return;
    HideGoodsBar();
    // Captures nothing, so it can still run if the snapshot finishes after this popup is gone.
    const auto toPuzzle = [] {
        UserData::Instance().statistics().LevelStartFrom = Enum_LevelStartPoint::Lobby;
        SoundManager::Instance()->lobby().bgm().Stop();
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_INGAME);
    };
    // With a snapshot helper the scene change waits for its callback; without one it happens at
    // once.
    if (CaptureBlurredBG* blurred = CaptureBlurredBG::Instance()) blurred->CaptureBG(toPuzzle);
    else toPuzzle();
}

void PopupGameStart::AndroidBackButton() {
    if (LobbyTutorialManager::isPlaying) return;
    AnimatorPopup::AndroidBackButton();
}

void PopupGameStart::OnItemBuy(int itemID) {
    const rt::Handle<PopupGameStart> self(this);
    PopupManager::Instance()->Show<PopupItemShop>().Then([self, itemID](rt::Handle<PopupItemShop> shop) {
        // The shop may fail to open; the start popup then stays as it was.
        if (!shop) return;
        shop->Set(itemID, [self](bool bPurchased, int nItemIndex) {
            if (self) self->OnItemPurchased(bPurchased, nItemIndex);
        });
    });
}

void PopupGameStart::OnItemPurchased(bool bPurchased, int nItemIndex) {
    // Items 21 to 23 belong to slots 0 to 2, so 22 refreshes slot 1. The range check must come
    // before the subtraction: item 20 would give -1, which the cast turns into a huge index.
    if (!bPurchased || nItemIndex < 21 || nItemIndex > 23) return;
    if (BoosterItemSlot* slot = goBoosterIcon[static_cast<size_t>(nItemIndex - 21)].Get()) slot->OnRefresh();
}

void RegisterGameStartTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupGameStart>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupGameStart", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {760, 900});
        rt::RectTransform* board = frame.board;
        // Starts hidden; SetLevelStyle turns it on for a special level.
        MakeImage("Bonus", board, "icon_star", {90, 90}, {-300, 380})->gameObject()->SetActive(false);
        MakeText("Title", board, {600, 80}, {0, 370}, 52);
        MakeButton("ButtonClose", board, "ui_button_close", {80, 80}, {330, 400});
        MakeText("ConditionsLabel", board, {600, 44}, {0, 280}, 28, LocalString("GameStart_Goals"));
        BuildClearConditionPlaces(board, {0, 180});
        MakeText("BoostersLabel", board, {600, 44}, {0, 60}, 28, LocalString("GameStart_Boosters"));
        BuildBoosterSlotRow(board, {640, 170}, {0, -60});
        rt::RectTransform* ad = MakeRect("ADButton", board, {600, 90}, {0, -210});
        MakeButton("ButtonAdMove", ad, "ui_button_blue", {420, 84}, {0, 0});
        MakeText("Label", static_cast<rt::RectTransform*>(ad->Find("ButtonAdMove")), {420, 84}, {0, 0}, 28, "+2 moves: watch a video");
        // Has the size and position of the ad button, so that one can stand in for the other; it
        // starts hidden.
        rt::Image* check = MakeImage("CheckAdMove", ad, "icon_moves", {420, 84}, {0, 0});
        MakeText("Label", static_cast<rt::RectTransform*>(check->transform()), {420, 84}, {0, 0}, 28, "+2 moves ready");
        check->gameObject()->SetActive(false);
        ad->gameObject()->AddComponent<ADButtonInStart>();
        rt::Button* play = MakeButton("ButtonPlay", board, "ui_button_green", {360, 120}, {0, -340});
        MakeButtonLabel("Text", play, {360, 120}, {0, 0}, 44, LocalString("260003"));
        // Added when the board is complete, since BrimAwake finds its buttons, title, slots and
        // condition places by their paths.
        frame.Bind(*root->gameObject()->AddComponent<PopupGameStart>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
