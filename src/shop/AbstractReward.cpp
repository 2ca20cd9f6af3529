/*
 * Runs the two reward views from the first look to the receive press, and builds their object
 * trees. A builder creates children under fixed names and adds the view component, whose BrimAwake
 * finds them by path and wires the buttons. SetData then takes the shared reward list and picks
 * the starting look. A boxed reward is chained through animations: the closed box brings the open
 * button, the press plays the opening, and that brings the items and afterwards the receive
 * button. The coin ad raises the amount inside the same shared list, so its other holders see the
 * new amount too.
 */
#include "shop/AbstractReward.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "assets/EpisodeResources.h"
#include "episode/StructureEpisode.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "ui/GoodsIcon.h"
#include "shop/RewardAnimations.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"
#include "userdata/ADConfig.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

using E = GoodsIcon::E_Type;

// The counterpart of FindChildComponent for a whole object. A path that leads nowhere gives an
// empty handle, which SetShown ignores.
rt::Handle<rt::GameObject> ChildObject(rt::Transform* root, std::string_view path) {
    rt::Transform* at = root->Find(path);
    return at ? rt::Handle<rt::GameObject>(at->gameObject()) : rt::Handle<rt::GameObject>();
}

}  // namespace

// Fills just the fields that are still empty, so references set beforehand win over the path
// lookup. The animator and the event receiver are both sought on the child "Box", because PlayBox
// needs the two together.
void AbstractReward::BrimAwake() {
    DisplayMonoBehaviour::BrimAwake();
    if (!buttonToOpen) buttonToOpen = FindChildComponent<rt::Button>(transform(), "ButtonOpen");
    if (!buttonToLobby) buttonToLobby = FindChildComponent<rt::Button>(transform(), "ButtonReceive");
    if (!rewardItems) rewardItems = FindChildComponent<RewardItems>(transform(), "Items");
    if (!aniBox) aniBox = FindChildComponent<rt::Animator>(transform(), "Box");
    if (!eventBoxOpen) eventBoxOpen = FindChildComponent<RewardAniEvent>(transform(), "Box");
    // The listeners hold a handle rather than a bare pointer, so a press arriving after the view
    // is gone does nothing. Both handlers are virtual, so this one subscription already reaches
    // the derived view's version; subscribing again in a derived set-up would run a press twice.
    const rt::Handle<AbstractReward> self(this);
    if (buttonToOpen) buttonToOpen->onClick.Subscribe([self] {
        if (self) self->OnClickOpen();
    });
    if (buttonToLobby) buttonToLobby->onClick.Subscribe([self] {
        if (self) self->OnClickToLobby();
    });
}

// An empty handle is skipped, so a view may lack an optional part without its callers testing for
// it.
void AbstractReward::SetShown(const rt::Handle<rt::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void AbstractReward::SetButtonShown(const rt::Handle<rt::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void AbstractReward::SetItemsShown(bool shown) {
    if (rewardItems) rewardItems->gameObject()->SetActive(shown);
}

// Starts one box state at a time and ties the caller's steps to it. The appear and disappear steps
// wait for events received by eventBoxOpen, the end step for the player's completion callback. A
// null step is allowed and simply does nothing.
void AbstractReward::PlayBox(const char* state, std::function<void()> onAppear, std::function<void()> onDisappear,
                             std::function<void()> onEnd) {
    // The previous state's routine is stopped first, so two animations do not drive the same
    // animator at once.
    if (_boxAnimation) StopRoutine(_boxAnimation);
    _boxAnimation = {};
    if (!aniBox || !eventBoxOpen || !aniBox->HasState(state)) {
        // Without its animation the box must not hold the player: its events come at once.
        Debug::LogError(std::string("AbstractReward: no box animation ") + state + " on " + gameObject()->name());
        // The steps run in the order the animation would bring them. For the normal view's opening
        // this means the items and then the receive button show within the same click.
        if (onAppear) onAppear();
        if (onDisappear) onDisappear();
        if (onEnd) onEnd();
        return;
    }
    // Both delegates are replaced on each play, even by null. Otherwise the closed box's appear
    // step, which shows the open button, could answer an event of the opening animation.
    eventBoxOpen->delegateAppearBox = std::move(onAppear);
    eventBoxOpen->delegateDisappearBox = std::move(onDisappear);
    const rt::Handle<AbstractReward> self(this);
    _boxAnimation = AnimationPlayer::PlayAnimator(aniBox.Get(), state, [self, onEnd = std::move(onEnd)] {
        if (!self) return;
        // Cleared before the end step runs: if that step calls PlayBox again, the new routine's
        // handle is stored afterwards and is not wiped here.
        self->_boxAnimation = {};
        if (onEnd) onEnd();
    });
}

// The shared part of the press; the derived views call it first and then play their own opening
// state.
void AbstractReward::OnClickOpen() {
    PlayButtonClick();
    SetButtonShown(buttonToOpen, false);
}

// The button goes before the delegate runs, so the receive step cannot be triggered by a second
// press on it. The delegate itself is kept, and SetData replaces it.
void AbstractReward::OnClickToLobby() {
    PlayButtonClick();
    SetButtonShown(buttonToLobby, false);
    if (delegateReceiveReward) delegateReceiveReward();
}

// The reward type is unused at this level; the derived views choose by it which parts to show. The
// list is passed on as a shared pointer, not copied, which lets OnWatchedAD change the entry that
// others hold.
void AbstractReward::SetData(E_RewardType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) {
    if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), "ButtonReceive/Label")) label->SetText(LocalString("1"));
    if (rewardItems) rewardItems->SetData(std::move(list));
    delegateReceiveReward = std::move(onReceiveReward);
}

void AbstractReward::HideAllButton() {
    SetButtonShown(buttonToOpen, false);
    SetButtonShown(buttonToLobby, false);
}

// Without an item row the view's own position stands in, so a caller still gets a usable point.
rt::Vec3 AbstractReward::GetIconPosition(GoodsIcon::E_Type kind) const {
    return rewardItems ? rewardItems->GetIconPosition(kind) : transform()->position();
}

// ---- the normal view

void NormalReward::BrimAwake() {
    AbstractReward::BrimAwake();
    // The whole "Box" object is what gets hidden, and it is taken from the animator already found
    // there.
    if (!goBox && aniBox) goBox = aniBox->gameObject();
    if (!_buttonAD) _buttonAD = FindChildComponent<rt::Button>(transform(), "ButtonAD");
    if (!_txtMoreAD) _txtMoreAD = FindChildComponent<rt::Text>(transform(), "ButtonAD/TextMoreAD");
    const rt::Handle<NormalReward> self(this);
    if (_buttonAD) _buttonAD->onClick.Subscribe([self] {
        if (self) self->OnClickAD();
    });
}

// Three cases set the look. A cleared normal level or a plain reward shows the items and the
// receive button at once; a boxed reward shows the closed box with no button until its appear
// event. For CLEAR_SPECIAL_LEVEL, just the ad button is touched here.
void NormalReward::SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) {
    AbstractReward::SetData(eType, std::move(list), std::move(onReceiveReward));
    bool ad = false;
    if (eType == E_RewardType::CLEAR_NORMAL_LEVEL || eType == E_RewardType::RECEIVE_REWARD) {
        SetItemsShown(true);
        SetShown(goBox, false);
        SetButtonShown(buttonToLobby, true);
        SetButtonShown(buttonToOpen, false);
        // The ad is offered for a cleared normal level alone, and then only while the ad
        // configuration reports the coin reward available. With an option value of 50 the label
        // starts with "+50%".
        ad = eType == E_RewardType::CLEAR_NORMAL_LEVEL && GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::COIN_PLUS);
        if (ad && _txtMoreAD)
            _txtMoreAD->SetText(Format("+{0}% {1}", GameConfig::option.INGAME_END_MORE_COIN,
                                       TableManager::Instance()->GetstringtableRow("250001")->GetLocalString()));
    } else if (eType == E_RewardType::RECEIVE_REWARD_WITH_BOX) {
        SetItemsShown(false);
        SetShown(goBox, true);
        HideAllButton();
        const rt::Handle<NormalReward> self(this);
        PlayBox("FX_RewardBox_A", [self] { if (self) self->SetButtonShown(self->buttonToOpen, true); }, nullptr, nullptr);
    }
    // Set on every path, so an ad button left over from an earlier SetData disappears when the new
    // reward has no offer.
    SetButtonShown(_buttonAD, ad);
}

void NormalReward::OnClickOpen() {
    AbstractReward::OnClickOpen();
    const rt::Handle<NormalReward> self(this);
    // The items wait for the box's disappear event and the receive button for the animation's end,
    // so the reward cannot be received while the box is still opening.
    PlayBox("FX_RewardBox_C", nullptr, [self] { if (self) self->SetItemsShown(true); },
            [self] { if (self) self->SetButtonShown(self->buttonToLobby, true); });
}

// The ad offer is withdrawn together with the receive button.
void NormalReward::OnClickToLobby() {
    AbstractReward::OnClickToLobby();
    SetButtonShown(_buttonAD, false);
}

// Called through the base's virtual method too, so hiding the buttons covers the ad button in this
// view.
void NormalReward::HideAllButton() {
    AbstractReward::HideAllButton();
    SetButtonShown(_buttonAD, false);
}

void NormalReward::OnClickAD() {
    PlayButtonClick();
    const rt::Handle<NormalReward> self(this);
    // The ad can outlast the popup, so the callback checks the handle first. If the view is gone,
    // the raise is not applied and the log records it.
    ShowRewardedVideo(ADConfig::Enum_Reward::COIN_PLUS, "+50% Coin", [self] {
        if (self) self->OnWatchedAD();
        else Debug::LogError("NormalReward: the coin ad ended after its popup was gone");
    });
}

// Worked cases at 50 percent: 25 coins give 12.5 and round to 12, while 35 coins give 17.5 and
// round to 18, because a half goes to the even neighbour.
int NormalReward::CoinBonus(int nQuantity, int nPercent) {
    // The product of two outside numbers is taken wide, then in single precision as the
    // option's percentage asks; halves go to the even whole number.
    const float bonus = static_cast<float>(static_cast<long long>(nQuantity) * nPercent) * 0.01f;
    // std::nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one.
    const float rounded = std::nearbyint(bonus);
    // Converting a float outside int's range is undefined behaviour, so the range is tested before
    // the cast. The upper bound is exclusive because 2147483648 is exact in single precision,
    // while INT_MAX is not.
    if (!(rounded < 2147483648.0f && rounded >= -2147483648.0f)) {
        Debug::LogError(Format("NormalReward: a coin bonus of {0} coins at {1}% is out of range", nQuantity, nPercent));
        return 0;
    }
    return static_cast<int>(rounded);
}

// Raises the first coin entry only; without a list or a coin entry nothing but the ad button
// changes. With 100 coins and an option of 50 the entry becomes 150.
void NormalReward::OnWatchedAD() {
    SetButtonShown(_buttonAD, false);
    const std::shared_ptr<std::vector<RewardInfo>> list = rewardItems ? rewardItems->rewardInfoList() : nullptr;
    if (!list) return;
    const auto coin = std::find_if(list->begin(), list->end(), [](const RewardInfo& i) { return i.eType == E::COIN; });
    if (coin == list->end()) return;
    // The sum is formed in long long and then clamped to 0..INT_MAX, so a large amount stops at
    // the limit instead of overflowing.
    const long long raised = static_cast<long long>(coin->quantity) + CoinBonus(coin->quantity, GameConfig::option.INGAME_END_MORE_COIN);
    coin->quantity = static_cast<int>(std::clamp<long long>(raised, 0, INT_MAX));
    // The pending record is a copy of the shared list: it takes the raised amount too.
    StatisticsData& statistics = UserData::Instance().statistics();
    // Only an existing record is refreshed; none is created here. This has to follow the change of
    // quantity, or the record would keep the old amount.
    if (statistics.rewardInfos()) statistics.BackupReward(*list);
    // rewardItems needs no new test: the list could only come from it.
    rewardItems->SetQuantityAnimate(E::COIN, *coin);
}

// ---- the special-level view

void SpecialLevelReward::BrimAwake() {
    AbstractReward::BrimAwake();
    if (!goBonus) goBonus = ChildObject(transform(), "Box/Bonus");
    if (!goBonusOpened) goBonusOpened = ChildObject(transform(), "Box/BonusOpened");
    if (!imageSpecialProp) imageSpecialProp = FindChildComponent<rt::Image>(transform(), "Box/BonusOpened/SpecialProp");
    if (!imageIcon) imageIcon = FindChildComponent<rt::Image>(transform(), "Box/BonusOpened/SlotIcon");
    if (!textName) textName = FindChildComponent<rt::Text>(transform(), "Box/BonusOpened/Name");
}

// Prepares the closed box for a cleared special level; with another type just the base's work is
// done. The prop's picture, icon and name come separately, through SetSpecialProp.
void SpecialLevelReward::SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list,
                                 DelegateReceiveReward onReceiveReward) {
    AbstractReward::SetData(eType, std::move(list), std::move(onReceiveReward));
    if (eType != E_RewardType::CLEAR_SPECIAL_LEVEL) return;
    SetShown(goBonus, true);
    SetShown(goBonusOpened, false);
    SetItemsShown(false);
    HideAllButton();
    const rt::Handle<SpecialLevelReward> self(this);
    PlayBox("FX_RewardBoxSP_A", [self] { if (self) self->SetButtonShown(self->buttonToOpen, true); }, nullptr, nullptr);
}

void SpecialLevelReward::OnClickOpen() {
    AbstractReward::OnClickOpen();
    const rt::Handle<SpecialLevelReward> self(this);
    // The opened bonus and the items show at the disappear event, but the closed bonus object
    // stays active until the animation ends. The receive button arrives with that last step.
    PlayBox("FX_RewardBoxSP_C", nullptr,
            [self] {
                if (!self) return;
                self->SetItemsShown(true);
                SetShown(self->goBonusOpened, true);
            },
            [self] {
                if (!self) return;
                SetShown(self->goBonus, false);
                self->SetButtonShown(self->buttonToLobby, true);
            });
}

// Takes the slot number from the digits after the last underscore: an id ending in "_12" gives
// slot 12. The picture is found by episode and slot, the icon and name by the table row of the
// full id, so one half can be filled when the other fails.
void SpecialLevelReward::SetSpecialProp(int nEpisode, const std::string& strTaskId) {
    _strTaskId = strTaskId;
    const size_t cut = strTaskId.rfind('_');
    int slot = 0;
    const std::string digits = cut == std::string::npos ? std::string() : strTaskId.substr(cut + 1);
    // At most four plain digits are accepted, which keeps std::stoi from throwing on empty,
    // non-numeric or oversized text. A rejected id is logged and the method goes on with slot 0.
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Debug::LogError("SpecialLevelReward: no slot number in the task id " + strTaskId);
    } else {
        slot = std::stoi(digits);
    }
    rt::AssetLoader& assets = rt::AssetLoader::Current();
    const std::string picture = StructureEpisode::GetSpecialTaskIconSpriteName(nEpisode, slot);
    if (imageSpecialProp) {
        // A missing picture leaves the image as it was.
        if (assets.HasSprite(picture)) imageSpecialProp->sprite = assets.LoadSprite(picture);
        else Debug::LogWarning("SpecialLevelReward: no picture " + picture + " of the special prop");
    }
    const Table_episode_special_propRow* row = TableManager::Instance()->Getepisode_special_propRow(strTaskId);
    // Without a row the special prop's picture set above stays, and the icon and name keep their
    // previous content.
    if (!row) {
        Debug::LogError("SpecialLevelReward: no special prop " + strTaskId);
        return;
    }
    if (imageIcon) {
        // Without its episode's mini icon the slot shows none rather than a wrong one.
        const rt::SpriteRef icon = EpisodeResources::HasInstance() ? EpisodeResources::Instance()->GetTaskMiniIconSprite(row->slotIcon) : rt::SpriteRef{};
        if (icon) imageIcon->sprite = icon;
        // Set both ways, so an icon hidden by an earlier call comes back once a sprite is found.
        imageIcon->gameObject()->SetActive(static_cast<bool>(icon));
    }
    if (textName && row->item_name_ref) textName->SetText(row->item_name_ref->GetLocalString());
}

// ---- the templates

namespace {

// The row of item slots, one per kind in catalogue order, each popping in by its animator.
void BuildItems(rt::RectTransform* root, rt::Vec2 at) {
    // The slots are pushed in the order of SpriteNames, so a kind's index is its type minus 1;
    // COIN, type 3, lands at index 2. Keep that order when changing the catalogue.
    rt::RectTransform* row = MakeRect("Items", root, {480, 150}, at);
    auto* layout = row->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = rt::Alignment::MiddleCenter;
    std::vector<RewardItem> slots;
    rt::AssetLoader& assets = rt::AssetLoader::Current();
    for (const std::string& sprite : GoodsIcon::SpriteNames()) {
        rt::RectTransform* slot = rt::RectTransform::Create("Item", row);
        slot->SetSizeDelta({120, 150});
        rt::RectTransform* icon = MakeRect("Icon", slot, {108, 108}, {0, 20});
        icon->gameObject()->AddComponent<rt::Image>()->sprite = assets.LoadSprite(sprite);
        RewardItem item;
        item.goRoot = slot->gameObject();
        item.transIcon = icon;
        item.textQuantity = MakeText("Quantity", slot, {130, 40}, {0, -55}, 32);
        item.animator = slot->gameObject()->AddComponent<rt::Animator>();
        item.animator->SetController(RewardItemController());
        // Slots start hidden, so a freshly built row does not show the entire catalogue.
        slot->gameObject()->SetActive(false);
        slots.push_back(std::move(item));
    }
    row->gameObject()->AddComponent<RewardItems>()->arrRewardItem = std::move(slots);
}

// A gift box of panels: body, lid and ribbon.
void BuildGiftBox(rt::RectTransform* parent, std::string_view name, rt::Color body, rt::Color ribbon, bool star) {
    // The name matters to the caller: the special view's set-up looks for "Box/Bonus", which is
    // the box made here.
    rt::RectTransform* box = MakeRect(name, parent, {170, 150}, {0, 0});
    rt::Image* base = MakeImage("Body", box, "ui_panel", {150, 110}, {0, -20});
    base->type = rt::Image::Type::Sliced;
    base->color = body;
    MakeImage("RibbonV", box, "ui_panel", {30, 110}, {0, -20})->color = ribbon;
    rt::Image* lid = MakeImage("Lid", box, "ui_panel", {170, 44}, {0, 44});
    lid->type = rt::Image::Type::Sliced;
    lid->color = body;
    MakeImage("RibbonLid", box, "ui_panel", {30, 44}, {0, 44})->color = ribbon;
    if (star) MakeImage("Star", box, "icon_star", {64, 64}, {0, -22});
}

rt::RectTransform* ViewRoot(const char* name, rt::RectTransform* board) {
    rt::RectTransform* root = rt::RectTransform::Create(name, board);
    // Anchors at opposite corners with a zero size delta stretch the root over the whole board, so
    // it follows the board's size.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    return root;
}

// Both buttons share one position, so at most one should be visible at a time; SetData and the box
// steps hand over between them. The names "ButtonReceive", "Label" and "ButtonOpen" are the paths
// used by the lookups.
void BuildButtons(rt::RectTransform* root, float y) {
    MakeText("Label", static_cast<rt::RectTransform*>(MakeButton("ButtonReceive", root, "ui_button_green", {220, 84}, {0, y})->transform()),
             {200, 60}, {0, 0}, 34)->color = {1, 1, 1, 1};
    // The icon ignores raycasts, so a press on it goes to the button beneath.
    MakeImage("Icon", static_cast<rt::RectTransform*>(MakeButton("ButtonOpen", root, "ui_button_blue", {220, 84}, {0, y})->transform()),
              "icon_star", {56, 56}, {0, 0})->raycastTarget = false;
}

}  // namespace

NormalReward* BuildNormalRewardView(rt::RectTransform* board) {
    rt::RectTransform* root = ViewRoot("NormalReward", board);
    BuildItems(root, {0, 80});
    rt::RectTransform* box = MakeRect("Box", root, {170, 150}, {0, 90});
    BuildGiftBox(box, "Gift", {0.85f, 0.45f, 0.25f, 1}, {0.99f, 0.84f, 0.3f, 1}, false);
    box->gameObject()->AddComponent<rt::Animator>()->SetController(RewardBoxController());
    box->gameObject()->AddComponent<RewardAniEvent>();
    // Hidden at first; SetData shows it just for a boxed reward.
    box->gameObject()->SetActive(false);
    BuildButtons(root, -75);
    rt::Button* ad = MakeButton("ButtonAD", root, "ui_button_blue", {300, 80}, {0, -170});
    MakeButtonLabel("TextMoreAD", ad, {280, 60}, {0, 0}, 30);
    ad->gameObject()->SetActive(false);
    // Added last: its set-up finds the parts above.
    return root->gameObject()->AddComponent<NormalReward>();
}

SpecialLevelReward* BuildSpecialLevelRewardView(rt::RectTransform* board) {
    rt::RectTransform* root = ViewRoot("SpecialLevelReward", board);
    rt::RectTransform* box = MakeRect("Box", root, {220, 200}, {0, 110});
    BuildGiftBox(box, "Bonus", {0.55f, 0.35f, 0.85f, 1}, {0.99f, 0.84f, 0.3f, 1}, true);
    // A child of "Box", as the set-up's paths expect. Its star and lock pictures are placeholders
    // until SetSpecialProp fills them.
    rt::RectTransform* opened = MakeRect("BonusOpened", box, {220, 200}, {0, 0});
    MakeImage("Glow", opened, "ui_panel", {180, 180}, {0, 10})->color = {1, 0.95f, 0.7f, 1};
    MakeImage("SpecialProp", opened, "icon_star", {140, 140}, {0, 16});
    MakeImage("SlotIcon", opened, "icon_lock", {52, 52}, {74, -52});
    MakeText("Name", opened, {320, 40}, {0, -86}, 28);
    opened->gameObject()->SetActive(false);
    box->gameObject()->AddComponent<rt::Animator>()->SetController(SpecialRewardBoxController());
    box->gameObject()->AddComponent<RewardAniEvent>();
    BuildItems(root, {0, -50});
    BuildButtons(root, -170);
    // The component must follow the last part: set-up looks up each path once, and a button added
    // later would stay without its listener.
    return root->gameObject()->AddComponent<SpecialLevelReward>();
}

}  // namespace Brimlet
