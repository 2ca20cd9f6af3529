/*
 * Shows a lost level again and takes one decision about it. The host calls Show to fill the board
 * and SetHide to hand over its callbacks and the preselected boosters. Retry and Cancel pass
 * through Decide, then the interstitial, and reach the host through OnHide; CancelQuietly stops
 * after Decide. A booster that is not owned leads through the item shop and back to its slot.
 */
#include "puzzle/scene/GameRetryBoard.h"

#include <string>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/BoosterItemSlot.h"
#include "puzzle/scene/ClearConditionPlaces.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/ADManager.h"
#include "shop/PopupItemShop.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

void GameRetryBoard::Awake() {
    rt::Transform* root = transform();
    buttonRetry = FindChildComponent<rt::Button>(root, "OneButton/ButtonRetry");
    buttonRetrySmall = FindChildComponent<rt::Button>(root, "TwoButton/ButtonRetry");
    buttonCancel = FindChildComponent<rt::Button>(root, "OneButton/ButtonCancel");
    txtTitle = FindChildComponent<rt::Text>(root, "Title");
    goOneButton = FindChildObject(root, "OneButton");
    goTwoButton = FindChildObject(root, "TwoButton");
    // Added only when found, so a board without the mark keeps an empty list.
    if (rt::GameObject* bonus = FindChildObject(root, "Bonus").Get()) bonusObjects.emplace_back(bonus);
    FindBoosterSlots(goBoosterIcon, root, "Boosters");
    ConditionPlaces().Find(root, "Conditions");
    const rt::Handle<GameRetryBoard> self(this);
    // Both layouts have a button named ButtonRetry, told apart by their parent's path, and both
    // lead to the same handler.
    for (const rt::Handle<rt::Button>& retry : {buttonRetry, buttonRetrySmall})
        if (retry) retry->onClick.Subscribe([self] {
            if (self) self->OnClickRety();
        });
    if (buttonCancel) buttonCancel->onClick.Subscribe([self] {
        if (self) self->OnClickCancel();
    });
}

rt::CanvasGroup* GameRetryBoard::canvasGroup() const { return gameObject()->GetComponent<rt::CanvasGroup>(); }

void GameRetryBoard::Show(const GameLevelData& level) {
    // Stored before anything is filled: the conditions and the boosters below read this copy, not
    // the parameter.
    gameLevelData = level;
    _decided = false;
    SoundManager::Instance()->game().bgm().Stop();
    // Each showing takes a new decision: every button the last one turned off is on again.
    for (const rt::Handle<rt::Button>& button : {buttonRetry, buttonRetrySmall, buttonCancel})
        if (button) button->SetInteractable(true);
    GameState& state = *GameState::Instance();
    state.extraMove = false;
    const bool special = level.level_type == Enum_LevelType::Special;
    // A special level gets the bonus title whatever its number; the level limit is checked for the
    // others alone.
    if (txtTitle) {
        if (special) txtTitle->SetText(LocalString("Bonus Level"));
        else if (CheckPlayable()) txtTitle->SetText(Format("{0} {1}", LocalString("200000"), state.leveldata.gid));
        else txtTitle->SetText("Max Level");
    }
    for (const rt::Handle<rt::GameObject>& bonus : bonusObjects) SetActiveIf(bonus, special);
    SetClearConditions();
    SetBoosters();
    SetActiveIf(goOneButton, true);
    SetActiveIf(goTwoButton, false);
}

// The limit itself is playable: with MAX_LEVEL 500, level 500 passes and 501 gets the "Max Level"
// title. The number comes from the game state, not from gameLevelData.
bool GameRetryBoard::CheckPlayable() const { return GameConfig::option.MAX_LEVEL >= GameState::Instance()->leveldata.gid; }

void GameRetryBoard::SetClearConditions() { ShowClearCondition(gameLevelData.clear_rawcondition); }

void GameRetryBoard::ShowClearCondition(std::string_view clearCondition) { ConditionPlaces().Show(clearCondition, gameLevelData.gid); }

// The result refers to the board's own arrays, so it must not outlive the board. The references
// bind only while kConditionPlaces equals ClearConditionPlaces::kCount.
ClearConditionPlaces GameRetryBoard::ConditionPlaces() {
    return {_listClearConditionContainer, _listClearConditionImages, _listClearConditionCounts};
}

void GameRetryBoard::SetBoosters() {
    const rt::Handle<GameRetryBoard> self(this);
    SetBoosterSlots(goBoosterIcon, gameLevelData, _bInit, [self](int itemID) {
        if (self) self->OnItemBuy(itemID);
    });
}

// Belongs after Show, because the preselection works on the slots that SetBoosters has prepared.
void GameRetryBoard::SetHide(Callback onHide, Callback close, int startBoosterFlag) {
    _onHide = std::move(onHide);
    onClose = std::move(close);
    SetStartBoosters(startBoosterFlag);
}

void GameRetryBoard::SetStartBoosters(int boosterFlag) { PreselectBoosterSlots(goBoosterIcon, boosterFlag); }

// With slots 0 and 2 selected the flag is 1 + 4 = 5.
int GameRetryBoard::GetBoosterFlag() const { return BoosterSlotsFlag(goBoosterIcon); }

// The first caller gets true and may act; later callers get false until Show resets _decided.
bool GameRetryBoard::Decide() {
    if (_decided) return false;
    _decided = true;
    // While an interstitial is asked for, a second tap could still flip the decision.
    for (const rt::Handle<rt::Button>& button : {buttonRetry, buttonRetrySmall, buttonCancel})
        if (button) button->SetInteractable(false);
    return true;
}

void GameRetryBoard::OnClickRety() {
    if (!Decide()) return;
    isRetry = true;
    // The selection is read at the tap and stored in the game state before the ad is requested,
    // since the board may end at once when no ad is due.
    nFlag = GetBoosterFlag();
    GameState& state = *GameState::Instance();
    state.isRetryRequested = true;
    state.boosterFlag = nFlag;
    PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
    CheckInterstitialAd();
}

// Writes nothing to the game state; the host can tell a cancel from isRetry.
void GameRetryBoard::OnClickCancel() {
    if (!Decide()) return;
    PlayLevelPopupSound(E_SFX::zq_sfx_common_button);
    isRetry = false;
    CheckInterstitialAd();
}

// Does not call OnHide either, so on true the caller has to close the board itself.
bool GameRetryBoard::CancelQuietly() {
    if (!Decide()) return false;
    isRetry = false;
    return true;
}

void GameRetryBoard::CheckInterstitialAd() {
    const rt::Handle<GameRetryBoard> self(this);
    ADManager::Instance().ShowInterstitialThen(true, "Clear count", [self] {
        if (self) self->OnHide();
    });
}

// The hook is moved out before it runs, so one that calls SetHide again does not have its new
// callback wiped.
void GameRetryBoard::OnHide() {
    // The ad reports watched or not ready through the same hook: the board ends once.
    if (Callback onHide = std::exchange(_onHide, nullptr)) onHide();
}

void GameRetryBoard::OnItemBuy(int itemID) {
    Debug::LogError("show item shop !!!");
    const rt::Handle<GameRetryBoard> self(this);
    // The shop arrives later, so the board is tested again on arrival and once more when the
    // purchase is reported.
    PopupManager::Instance()->Show<PopupItemShop>().Then([self, itemID](rt::Handle<PopupItemShop> shop) {
        if (!self) return;
        if (!shop) {
            Debug::LogError(Format("GameRetryBoard: no item shop for item {0}", itemID));
            return;
        }
        shop->Set(itemID, [self](bool bPurchased, int nItemIndex) {
            if (self) self->OnItemBuyComplete(bPurchased, nItemIndex);
        });
        // Raised only when there is a shop, so the host is not left waiting for an OnItemPopupOut
        // that would never come.
        if (self->OnItemPopupIn) self->OnItemPopupIn();
    });
}

void GameRetryBoard::OnItemBuyComplete(bool bPurchased, int nItemIndex) {
    // Comes before the purchase test because the shop has closed either way and the host must
    // leave its shop state.
    if (OnItemPopupOut) OnItemPopupOut();
    if (!bPurchased) return;
    // Compares item ids, despite the parameter's name: 23 gives slot 2, 22 gives slot 1, and
    // anything else, 21 included, falls to slot 0.
    const int slot = nItemIndex == 23 ? 2 : nItemIndex == 22 ? 1 : 0;
    if (goBoosterIcon[slot]) goBoosterIcon[slot]->OnRefresh();
}

namespace {

// The label argument is a text key passed to LocalString, not the text shown.
rt::Button* LabelledButton(const char* name, rt::RectTransform* parent, const char* sprite, rt::Vec2 size, rt::Vec2 at, const char* label) {
    rt::Button* button = MakeButton(name, parent, sprite, size, at);
    button->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
    MakeButtonLabel("Text", button, size, {0, 0}, 44, LocalString(label));
    return button;
}

}  // namespace

GameRetryBoard* CreateRetryBoard(std::string_view name, rt::Transform* parent) {
    rt::RectTransform* board = rt::RectTransform::Create(std::string(name), parent);
    // Corner-to-corner anchors with a zero size delta make the board fill its parent at any size.
    board->SetAnchors({0, 0}, {1, 1});
    board->SetSizeDelta({0, 0});
    board->gameObject()->AddComponent<rt::CanvasGroup>();
    MakeImage("Panel", board, "ui_frame", {740, 900}, {0, 0})->type = rt::Image::Type::Sliced;
    MakeImage("Bonus", board, "icon_star", {80, 80}, {-300, 380})->gameObject()->SetActive(false);
    MakeText("Title", board, {600, 80}, {0, 375}, 52);
    // The level is lost, and so is the life it cost.
    MakeText("Failed", board, {600, 56}, {0, 305}, 40, LocalString("LevelFail_Title"))->color = {0.72f, 0.11f, 0.11f, 1};
    rt::RectTransform* lost = MakeRect("Lost", board, {600, 70}, {0, 240});
    MakeImage("Heart", lost, "icon_heart", {64, 64}, {-200, 0});
    MakeText("Text", lost, {400, 70}, {40, 0}, 32, LocalString("LevelFail_Lost"));
    BuildClearConditionPlaces(board, {0, 120});
    BuildBoosterSlotRow(board, {600, 170}, {0, -80});
    rt::RectTransform* one = MakeRect("OneButton", board, {700, 130}, {0, -330});
    LabelledButton("ButtonRetry", one, "ui_button_green", {320, 120}, {170, 0}, "3");
    LabelledButton("ButtonCancel", one, "ui_button_red", {320, 120}, {-170, 0}, "2");
    rt::RectTransform* two = MakeRect("TwoButton", board, {700, 130}, {0, -330});
    LabelledButton("ButtonRetry", two, "ui_button_green", {320, 120}, {0, 0}, "3");
    // Starts hidden because it occupies the same spot as OneButton; Show sets the same pair of
    // states.
    two->gameObject()->SetActive(false);
    // Added after the whole tree is built, since Awake looks up the buttons, slots and places by
    // path.
    return board->gameObject()->AddComponent<GameRetryBoard>();
}

}  // namespace Brimlet
