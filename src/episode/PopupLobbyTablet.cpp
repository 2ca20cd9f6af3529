/*
 * Builds the tablet popup and its quest cell in code, and switches between the tabs. BuildTablet
 * makes four pages and four tab buttons with one index, so each tab holds its page; on awake the
 * popup deselects the tabs and sets their delegates. OpenLobbyTablet shows the popup and then
 * picks a tab through SetType. A tab click deselects the tab held in the static selectedTab before
 * it selects its own. Buttons, labels and markers are found by child name, so a name changed in
 * the builder must change in the lookups too.
 */
#include "episode/PopupLobbyTablet.h"

#include <string>

#include "episode/TabletContent.h"
#include "runtime/Color.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RecyclingList.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

// These arrays are read with one index from 0 to 3, which is E_Type minus 1; reordering one alone
// would mix up the tabs. The names here are also part of the path by which Show finds the labels.
constexpr const char* kTabNames[4] = {"TabMove", "TabUpgrade", "TabUpKeep", "TabReview"};
constexpr const char* kTabTexts[4] = {"Tablet_Move", "Tablet_Upgrade", "Tablet_UpKeep", "Tablet_Review"};
// What each tab is for; the upgrade tab tells it on its lock instead.
constexpr const char* kPageTexts[4] = {"Tablet_MoveText", nullptr, "Tablet_UpKeepText", "Tablet_ReviewText"};
// Null exactly where the page text is null: the builder tests the text alone and then uses the
// picture.
constexpr const char* kPagePictures[4] = {"lobby_icon_home", nullptr, "lobby_icon_interior", "icon_star"};
constexpr const char* kPageNames[4] = {"PageMove", "PageUpgrade", "PageUpKeep", "PageReview"};
/// The goods bar over the tablet: lives, coins and jewels.
constexpr auto kTabletGoods = static_cast<E_Goods>(273);

rt::RectTransform* Plain(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour) {
    rt::RectTransform* rect = MakeRect(name, parent, size, at);
    rect->gameObject()->AddComponent<rt::Image>()->color = colour;
    return rect;
}

/// A bar of full width `size.x` that shrinks from its left edge.
rt::RectTransform* Bar(std::string_view name, rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour) {
    rt::RectTransform* back = Plain(std::string(name) + "Back", parent, size, at, {0.2f, 0.2f, 0.25f, 1});
    rt::RectTransform* bar = Plain(name, back, size, {0, 0}, colour);
    // Anchor and pivot sit at the middle of the left edge, so a new width moves the right edge
    // only. The quest bar of 180, set to 90, fills the left half of its back.
    bar->SetAnchors({0, 0.5f}, {0, 0.5f});
    bar->SetPivot({0, 0.5f});
    bar->SetAnchoredPosition({0, 0});
    return bar;
}

// The view carries the mask, the scroll and the list, and an empty child is the content that
// moves. The cell size should match the cell's template: the quest list passes 460 by 100, the
// root size in BuildUpgradeItem.
rt::RecyclingList* ScrollList(rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at, rt::Vec2 cell) {
    rt::RectTransform* view = Plain("Scroll", parent, size, at, {0, 0, 0, 0.15f});
    view->gameObject()->AddComponent<rt::RectMask>();
    auto* scroll = view->gameObject()->AddComponent<rt::ScrollRect>();
    scroll->content = rt::RectTransform::Create("Content", view);
    scroll->horizontal = false;
    auto* list = view->gameObject()->AddComponent<rt::RecyclingList>();
    list->cellSize = cell;
    list->spacing = 8;
    return list;
}

/// A button with a label, which is given its text once the tables are loaded.
rt::Button* LabelledButton(std::string_view name, rt::RectTransform* parent, const char* sprite, rt::Vec2 size, rt::Vec2 at) {
    rt::Button* button = MakeButton(name, parent, sprite, size, at);
    // Sliced keeps the sprite's corners in shape while its middle stretches to the different
    // button sizes.
    button->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
    MakeButtonLabel("Label", button, {size.x - 8, size.y - 8}, {0, 0}, 26);
    return button;
}

void SetLabel(rt::Transform* root, std::string_view path, const char* textId) {
    if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(root, path)) label->SetText(LocalString(textId));
}

// The go button, the claim button and the check all stand at (160, 0), so they cover one another
// when more than one is active. The component comes last, when the children it may look up exist.
rt::GameObject* BuildUpgradeItem(rt::Transform* parent) {
    rt::RectTransform* root = Plain("UpgradeScrollItem", static_cast<rt::RectTransform*>(parent), {460, 100}, {0, 0},
                                    {1, 1, 1, 0.9f});
    MakeText("Quest", root, {280, 40}, {-80, 22}, 24);
    MakeText("Progress", root, {120, 30}, {-160, -28}, 20);
    // The text above is named Progress as well; this bar lies one level deeper, under
    // ProgressBack, so their paths differ.
    Bar("Progress", root, {180, 14}, {10, -28}, {0.3f, 0.8f, 0.3f, 1});
    LabelledButton("ButtonGo", root, "ui_button_blue", {120, 60}, {160, 0});
    LabelledButton("ButtonClaim", root, "ui_button_green", {120, 60}, {160, 0});
    Plain("Check", root, {50, 50}, {160, 0}, {0.3f, 0.8f, 0.3f, 1});
    root->gameObject()->AddComponent<UpgradeScrollItem>();
    return root->gameObject();
}

rt::GameObject* BuildTablet(rt::Transform* parent) {
    rt::RectTransform* root = CreatePopupRoot("PopupLobbyTablet", parent);
    rt::RectTransform* frame = MakeImage("Frame", root, "ui_frame", {540, 880}, {0, -20})->rectTransform();
    frame->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
    frame->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
    MakeButton("ButtonBack", frame, "ui_button_close", {70, 70}, {235, 405});
    std::array<LobbyTabletTab*, 4> tabs{};
    std::array<DisplayMonoBehaviour*, 4> pages{};
    for (int i = 0; i < 4; ++i) {
        rt::RectTransform* page = MakeRect(kPageNames[i], frame, {500, 700}, {0, -40});
        // Pages start inactive; showing one is left to its tab's Select.
        page->gameObject()->SetActive(false);
        // Under whatever the tab lists.
        if (kPageTexts[i]) {
            MakeImage("Picture", page, kPagePictures[i], {160, 160}, {0, 120});
            MakeText("About", page, {440, 120}, {0, -40}, 28, LocalString(kPageTexts[i]));
        }
        if (i == 0) pages[i] = page->gameObject()->AddComponent<TabletContentMove>();
        if (i == 2) {
            ScrollList(page, {480, 660}, {0, 0}, {460, 100});
            // Relies on the name Scroll that ScrollList gives its view.
            page->Find("Scroll")->gameObject()->AddComponent<UpKeepScrollController>();
            pages[i] = page->gameObject()->AddComponent<TabletContentUpkeep>();
        }
        if (i == 3) pages[i] = page->gameObject()->AddComponent<TabletContentReview>();
        if (i == 1) {
            MakeText("StarRate", page, {120, 50}, {-170, 310}, 34)->color = {0.36f, 0.25f, 0.2f, 1};
            Bar("Star", page, {260, 40}, {60, 310}, {1, 0.8f, 0.2f, 1});
            ScrollList(page, {480, 560}, {0, -40}, {460, 100})->gameObject()->AddComponent<UpgradeScrollController>();
            // Same size and place as the list and created after it, so it lies over the list while
            // active.
            rt::RectTransform* lock = MakeImage("Lock", page, "ui_panel", {480, 560}, {0, -40})->rectTransform();
            lock->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
            MakeImage("Icon", lock, "icon_lock", {140, 140}, {0, 80});
            MakeText("Text", lock, {420, 120}, {0, -70}, 30, LocalString("Tablet_Locked"));
            pages[i] = page->gameObject()->AddComponent<TabletContentUpgrade>();
        }
        // The tabs stand 130 apart, at x = -195, -65, 65 and 195, which leaves 6 between buttons
        // 124 wide.
        rt::Button* button = LabelledButton(kTabNames[i], frame, "ui_button_blue", {124, 70}, {-195.0f + 130.0f * i, 330});
        rt::RectTransform* tab = static_cast<rt::RectTransform*>(button->transform());
        Plain("Select", tab, {124, 8}, {0, -40}, {1, 0.8f, 0.2f, 1})->gameObject()->SetActive(false);
        tabs[i] = tab->gameObject()->AddComponent<LobbyTabletTab>();
        tabs[i]->index = i;
        tabs[i]->content = rt::Handle<DisplayMonoBehaviour>(pages[i]);
    }
    auto* popup = root->gameObject()->AddComponent<PopupLobbyTablet>();
    // The popup's awake walks this array and skips empty entries, so it must be filled before that
    // awake runs, or no tab gets its delegate.
    for (int i = 0; i < 4; ++i) popup->arrLobbyTabletTab[i] = rt::Handle<LobbyTabletTab>(tabs[i]);
    return root->gameObject();
}

}  // namespace

void LobbyTabletTab::BrimAwake() {
    if (!buttonTab) buttonTab = rt::Handle<rt::Button>(gameObject()->GetComponent<rt::Button>());
    if (rt::Transform* select = transform()->Find("Select")) goSelect = rt::Handle<rt::GameObject>(select->gameObject());
    // The subscription holds a handle, not a bare pointer, so a click that comes after the tab is
    // destroyed does nothing.
    if (buttonTab) buttonTab->onClick.Subscribe([self = rt::Handle<LobbyTabletTab>(this)] {
        if (self) self->OnClickTab();
    });
}

void LobbyTabletTab::Select(bool on) {
    if (goSelect) goSelect->SetActive(on);
    // Set only on selecting and before the page test, so a tab without a page counts as selected
    // too, and deselecting leaves the record as it was.
    if (on) selectedTab = rt::Handle<LobbyTabletTab>(this);
    if (!content) return;
    if (on) content->Show();
    else content->Hide();
}

void LobbyTabletTab::OnClickTab() {
    PlayButtonClick();
    // The old tab must go first. After Select(true) selectedTab is this tab, so the reverse order
    // would deselect the tab just clicked. A click on the tab already selected hides its page and
    // shows it again.
    if (selectedTab) selectedTab->Select(false);
    Select(true);
    if (delegateClick) delegateClick(index);
}

void PopupLobbyTablet::BrimAwake() {
    AbstractPopup::BrimAwake();
    buttonBack = FindChildComponent<rt::Button>(transform(), "Frame/ButtonBack");
    const rt::Handle<PopupLobbyTablet> self(this);
    if (buttonBack) buttonBack->onClick.Subscribe([self] {
        if (self) self->OnClickBack();
    });
    for (const auto& tab : arrLobbyTabletTab) {
        if (!tab) continue;
        // Hides the page whatever state it was built in; selectedTab does not change here.
        tab->Select(false);
        tab->delegateClick = [self](int index) {
            if (self) self->OnClickTab(index);
        };
    }
}

void PopupLobbyTablet::SetType(E_Type type) {
    // E_Type counts from 1 and the array from 0: UPGRADE = 2 gives index 1. Values outside 1 to 4
    // select nothing.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(arrLobbyTabletTab.size())) return;
    if (const auto& tab = arrLobbyTabletTab[static_cast<std::size_t>(index)]) tab->Select(true);
}

void PopupLobbyTablet::Show() {
    AbstractPopup::Show();
    for (int i = 0; i < 4; ++i) SetLabel(transform(), std::string("Frame/") + kTabNames[i] + "/Label", kTabTexts[i]);
    // Attached with this popup as the owner; Hide detaches with the same owner, so the two calls
    // belong together.
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::CENTER, kTabletGoods, this);
}

void PopupLobbyTablet::Hide() {
    AbstractPopup::Hide();
    TopGoodsUI::Instance()->Detach(this, true);
}

void PopupLobbyTablet::OnClickBack() {
    SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_back_button_click);
    Hide();
}

// Empty because the tab has already switched the pages when it calls the delegate.
void PopupLobbyTablet::OnClickTab(int) {}

void OpenLobbyTablet(PopupLobbyTablet::E_Type type) {
    // The tab is chosen in the continuation, since the popup exists only then; an empty handle
    // means it did not open.
    PopupManager::Instance()->Show<PopupLobbyTablet>().Then([type](rt::Handle<PopupLobbyTablet> tablet) {
        if (tablet) tablet->SetType(type);
    });
}

void RegisterPopupLobbyTabletTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupLobbyTablet>(loader, BuildTablet);
    loader.RegisterTemplate("UpgradeScrollItem", BuildUpgradeItem);
}

}  // namespace Brimlet
