/*
 * Runs the jewel shop popup from the request to open it, past a possible starter pack, to its
 * animated close. BrimAwake finds the widgets that the template at the end builds, Show binds the
 * folded rows to the shop-order table, and OnClickOffers swaps in the longer expanded list. While
 * open, the shop takes over shared screen parts: a visible lobby view is set to none, and the
 * jewel counter is attached and made inert; Hide gives both back. _outState and _bHiding track the
 * closing animation, and StopOutState clears the two together.
 */
#include "shop/PopupJewelShop.h"

#include <algorithm>
#include <string>

#include "ui/TimedStates.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUIGoods.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/PopupStarterPack.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/CoverManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

// The four folded rows take 4 * 128 = 512 of the window's 600 units and fit without scrolling.
// kExpandedItems has to keep pace with _arrOrderExpand: surplus rows would get an empty id, and
// surplus ids would not be shown.
constexpr int kFoldedItems = 4;
constexpr int kPackSlots = 3;
constexpr int kExpandedItems = 12;
constexpr float kViewportHeight = 600;
constexpr float kRowPitch = 128;

// The middle of row `i` from the middle of its list, which starts at the window's top.
float RowY(int i) { return kViewportHeight / 2 - kRowPitch / 2 - kRowPitch * static_cast<float>(i); }
// The authored length of each of the shop's own states.
constexpr float kStateSeconds = 0.3f;

// The bar's "+" would open the shop over itself.
void SetJewelCounterInteractable(bool b) {
    // The cast yields null when the counter is missing or of another type, and the call is then
    // skipped.
    if (auto* counter = dynamic_cast<LobbyUIJewel*>(TopGoodsUI::Instance()->jewel.Get())) counter->SetInteractable(b);
}

}  // namespace

bool IsLobbyUIShow() {
    // Asked first, so that a scene without a lobby answers false before Instance() is used.
    if (!Lobby::HasInstance()) return false;
    Lobby* lobby = Lobby::Instance();
    return lobby->IsShow() && lobby->lobbyUI && lobby->lobbyUI->gameObject()->activeInHierarchy() &&
           lobby->eView() != Lobby::E_View::NONE;
}

void PopupJewelShop::InitializeAndShow() {
    if (!PopupStarterPack::IsAvailable()) {
        ShowJewelPopup();
        return;
    }
    // The pack first; closing it without a purchase opens the shop.
    PopupManager::Instance()->Show<PopupStarterPack>().Then([](rt::Handle<PopupStarterPack> pack) {
        // A pack that could not be opened must not swallow the request, so the shop opens in its
        // place.
        if (!pack) {
            ShowJewelPopup();
            return;
        }
        pack->isShowAppearToLobby = false;
        pack->delegateOnHide = [] { ShowJewelPopup(); };
    });
}

void PopupJewelShop::ShowJewelPopup() { (void)PopupManager::Instance()->Show<PopupJewelShop>(); }

void PopupJewelShop::BrimAwake() {
    AnimatorPopup::BrimAwake();
    if (!buttonCancel) buttonCancel = FindChildComponent<rt::Button>(transform(), "Board/ButtonCancel");
    if (!buttonMoreOffers) buttonMoreOffers = FindChildComponent<rt::Button>(transform(), "Board/ButtonMoreOffers");
    if (!aniShow) aniShow = gameObject()->GetComponent<rt::Animator>();
    if (!rtScrollContent) rtScrollContent = dynamic_cast<rt::RectTransform*>(transform()->Find("Board/Viewport/Content"));
    if (rtScrollContent) {
        if (!goFolded) goFolded = rtScrollContent->Find("Folded") ? rtScrollContent->Find("Folded")->gameObject() : nullptr;
        if (!goExpand) goExpand = rtScrollContent->Find("Expand") ? rtScrollContent->Find("Expand")->gameObject() : nullptr;
        // Remembered before the player can scroll; Show and FitContent return the content to this
        // point.
        _vecScrollStart = rtScrollContent->anchoredPosition();
    }
    // A list that already holds entries is left as it is, so rows are not collected twice.
    // Children without a JewelShopJewelItem are skipped, and the order of the children decides
    // which product id a row gets.
    const auto collect = [](const rt::Handle<rt::GameObject>& list, std::vector<rt::Handle<JewelShopJewelItem>>& into) {
        if (!list || !into.empty()) return;
        for (rt::Transform* child : list->transform()->children())
            if (auto* item = child->gameObject()->GetComponent<JewelShopJewelItem>()) into.emplace_back(item);
    };
    collect(goFolded, arrFolded);
    collect(goExpand, arrExpand);
    // The click handlers hold a handle and test it, so a click that arrives after the popup is
    // gone does nothing.
    const rt::Handle<PopupJewelShop> self(this);
    if (buttonCancel) buttonCancel->onClick.Subscribe([self] {
        if (self) self->OnClickCancel();
    });
    if (buttonMoreOffers) buttonMoreOffers->onClick.Subscribe([self] {
        if (self) self->OnClickOffers();
    });
}

void PopupJewelShop::Bind(const std::vector<rt::Handle<JewelShopJewelItem>>& items, const std::vector<std::string>& ids) {
    // Pairs rows and ids by position. With four rows and three ids the fourth row is still bound,
    // to an empty id, rather than being left with what an earlier show bound. Ids past the last
    // row are dropped.
    for (size_t i = 0; i < items.size(); ++i) BindProduct(items[i].Get(), i < ids.size() ? ids[i] : std::string());
}

void PopupJewelShop::Show() {
    // Reopening during the out state must cancel it first; otherwise its callback would hide the
    // popup just shown, and _bHiding would make Hide ignore the next close.
    StopOutState();
    AnimatorPopup::Show();
    if (rtScrollContent) rtScrollContent->SetAnchoredPosition(_vecScrollStart);
    if (goExpand) goExpand->SetActive(false);
    if (goFolded) goFolded->SetActive(true);
    FitContent(kFoldedItems);
    // Sampled before the view is set to NONE, as IsLobbyUIShow would answer false afterwards and
    // Hide would not bring the home view back.
    _bLobbyUIShow = IsLobbyUIShow();
    if (_bLobbyUIShow) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL, this);
    SetJewelCounterInteractable(false);
    const Table_shop_list_orderRow* order = TableManager::Instance()->Getshop_list_orderRow(kOrderRow);
    if (!order) Debug::LogError("PopupJewelShop: no shop order row " + std::string(kOrderRow));
    // Without an order row the folded rows get empty ids, and the shop still opens.
    Bind(arrFolded, order ? order->order : std::vector<std::string>{});
    AnimationPlayer::PlayAnimator(aniShow.Get(), AnimatorPopup::kShowState);
}

void PopupJewelShop::OnClickOffers() {
    PlayGameButtonClick();
    AnimationPlayer::PlayAnimator(aniShow.Get(), kExpandState);
    if (goExpand) goExpand->SetActive(true);
    if (goFolded) goFolded->SetActive(false);
    FitContent(kExpandedItems);
    // Bound at the moment of expanding, from the fixed order and not from the table row behind the
    // folded list.
    Bind(arrExpand, std::vector<std::string>(_arrOrderExpand.begin(), _arrOrderExpand.end()));
}

void PopupJewelShop::FitContent(int rows) {
    if (!rtScrollContent) return;
    // Twelve rows give 1536; four give 512, which the maximum lifts to 600 so that the content is
    // not shorter than its window. The width stays as built.
    rtScrollContent->SetSizeDelta({rtScrollContent->sizeDelta().x, std::max(kViewportHeight, kRowPitch * static_cast<float>(rows))});
    rtScrollContent->SetAnchoredPosition(_vecScrollStart);
}

void PopupJewelShop::OnClickCancel() {
    PlayGameButtonClick();
    Hide();
}

void PopupJewelShop::Hide() {
    // _bHiding catches a second close while the out state plays, before the base class has begun
    // its own hide. Without it the animation would restart and the cover would be taken again.
    if (_bHiding || IsHide()) return;
    _bHiding = true;
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::POPUP_ANIMATION, false);
    // The list in view picks the out state; with no folded object the expanded one is used.
    const bool folded = goFolded && goFolded->activeSelf();
    const rt::Handle<PopupJewelShop> self(this);
    // The board's hide keeps the cover taken here and lowers it once the board is out.
    _outState = AnimationPlayer::PlayAnimator(aniShow.Get(), folded ? kFoldedOutState : kExpandOutState, [self] {
        if (!self) return;
        // Cleared before the board's hide, so that BrimOnDisable does not take the out state for
        // still running and remove the cover itself.
        self->_outState = {};
        self->AnimatorPopup::Hide();
    });
    // The home view returns only if this shop put it away, and the lobby may have gone in the
    // meantime.
    if (_bLobbyUIShow && Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::HOME);
    _bLobbyUIShow = false;
    TopGoodsUI::Instance()->Detach(this, true);
    SetJewelCounterInteractable(true);
}

void PopupJewelShop::OnHide() {
    StopOutState();
    AnimatorPopup::OnHide();
}

void PopupJewelShop::BrimOnDisable() {
    // Put away in the middle of its out state: the board's hide never runs, so the cover goes.
    if (_outState) CoverManager::Instance()->Hide(CoverManager::E_Type::POPUP_ANIMATION);
    // Has to follow the test above, since it empties the handle that the test reads.
    StopOutState();
    AnimatorPopup::BrimOnDisable();
}

void PopupJewelShop::StopOutState() {
    // Stopping the routine also drops its pending callback, so a cancelled out state does not go
    // on to hide the board. With nothing playing the method just resets the fields, which lets
    // Show and OnHide call it unconditionally.
    if (_outState) StopRoutine(_outState);
    _outState = {};
    _bHiding = false;
}

void RegisterPopupJewelShopTemplate(rt::AssetLoader& loader) {
    // The object names used here form the paths that BrimAwake searches, such as
    // "Board/Viewport/Content", so a renamed object has to be changed in both places.
    RegisterPopupTemplate<PopupJewelShop>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupJewelShop", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {500, 780});
        // The offers scroll in a masked window; the expanded list is as readable as the folded one.
        rt::RectTransform* viewport = MakeRect("Viewport", frame.board, {470, kViewportHeight}, {0, 25});
        viewport->gameObject()->AddComponent<rt::RectMask>();
        viewport->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0};
        rt::RectTransform* content = MakeRect("Content", viewport, {460, kViewportHeight}, {0, 0});
        // Pinned by its top edge, the content grows downwards when FitContent makes it taller, and
        // the first row stays at the window's top.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        auto* scroll = viewport->gameObject()->AddComponent<rt::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        rt::RectTransform* folded = MakeRect("Folded", content, {460, kViewportHeight}, {0, 0});
        rt::RectTransform* expand = MakeRect("Expand", content, {460, kViewportHeight}, {0, 0});
        for (rt::RectTransform* list : {folded, expand}) {
            list->SetAnchors({0.5f, 1}, {0.5f, 1});
            list->SetPivot({0.5f, 1});
            list->SetAnchoredPosition({0, 0});
        }
        for (int i = 0; i < kFoldedItems; ++i) BuildProductItem("Item", folded, {0, RowY(i)}, kPackSlots);
        // The lists stay 600 high and later rows run past the lower edge: row 0 sits at 236 and
        // row 11 at 236 - 1408 = -1172 from the list's middle. The last row's bottom edge is then
        // 1536 below the list's top, which is the content height for twelve rows.
        for (int i = 0; i < kExpandedItems; ++i) BuildProductItem("Item", expand, {0, RowY(i)}, kPackSlots);
        expand->gameObject()->SetActive(false);
        rt::Button* more = MakeButton("ButtonMoreOffers", frame.board, "ui_button_blue", {260, 76}, {0, -335});
        more->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
        MakeButtonLabel("Label", more, {240, 60}, {0, 0}, 30, LocalString("Shop_MoreOffers"));
        MakeButton("ButtonCancel", frame.board, "ui_button_close", {70, 70}, {215, 355});
        // The controller has to carry the four state names that Show, OnClickOffers and Hide play.
        root->gameObject()->AddComponent<rt::Animator>()->SetController(MakeTimedStates(
            {AnimatorPopup::kShowState, PopupJewelShop::kExpandState, PopupJewelShop::kFoldedOutState, PopupJewelShop::kExpandOutState},
            kStateSeconds));
        frame.Bind(*root->gameObject()->AddComponent<PopupJewelShop>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
