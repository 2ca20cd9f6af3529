/*
 * Shows the starter pack popup and sells the pack. InitializeAndShow opens it through
 * PopupManager, BrimAwake finds the widgets and wires the buttons, Show fills in the labels and
 * starts the countdown, and Hide takes the popup off the goods bar. The labels and the grant both
 * read the table row kPackRow, so what is shown and what is bought come from one place. The
 * template at the end builds objects under the names that BrimAwake looks up, so a rename has to
 * be made in both.
 */
#include "shop/PopupStarterPack.h"

#include <algorithm>
#include <string>

#include "characters/Character2DFaceMe.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "ui/GoodsIcon.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/ADConfig.h"
#include "userdata/GameConfig.h"
#include "userdata/StatisticsData.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Slots the template builds. Their icons are fixed, while the amounts follow the pack row's order,
// so the row's first good lands under the jewel icon, the second under the coin, and so on.
constexpr int kGoodsLabels = 4;
constexpr const char* kDiscountText = "460003";

}  // namespace

bool PopupStarterPack::IsAvailablePermanent() { return StatisticsData::IsStarterPackAvailablePermanent(); }

bool PopupStarterPack::IsAvailableExcludeTime() { return StatisticsData::IsStarterPackAvailableExcludeTime(); }

bool PopupStarterPack::IsAvailable() { return IsAvailableExcludeTime() && UserData::Instance().statistics().isStarterPackOn(); }

void PopupStarterPack::InitializeAndShow(DelegateOnHideComplete onComplete) {
    onHideComplete = std::move(onComplete);
    // The callback captures nothing and reads the static when the popup arrives, so the completion
    // of the latest call is the one installed.
    PopupManager::Instance()->Show<PopupStarterPack>().Then([](rt::Handle<PopupStarterPack> pack) {
        if (!pack) return;
        pack->isShowAppearToLobby = true;
        pack->delegateOnHide = onHideComplete;
    });
}

void PopupStarterPack::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // Each lookup runs only for a reference that is still empty, so one set beforehand is kept.
    if (!_character2DFace) _character2DFace = FindChildComponent<Character2DFaceMe>(transform(), "Board/Slot/Portrait");
    if (_character2DFace) _character2DFace->SetFace("GOOD");
    if (!buttonX) buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    if (!buttonPurchase) buttonPurchase = FindChildComponent<rt::Button>(transform(), "Board/ButtonPurchase");
    if (!_txtTime) _txtTime = FindChildComponent<rt::Text>(transform(), "Board/Time");
    if (!_txtOff) _txtOff = FindChildComponent<rt::Text>(transform(), "Board/Off");
    if (!_txtPrice) _txtPrice = FindChildComponent<rt::Text>(transform(), "Board/ButtonPurchase/Price");
    // Labels are gathered in the child order of "Goods", and that position later serves as the
    // index into the row's goods. A slot without an "Amount" text is left out and moves the
    // following labels up by one.
    if (_arrTxtGoods.empty())
        if (rt::Transform* goods = transform()->Find("Board/Goods"))
            for (rt::Transform* slot : goods->children())
                if (auto* label = FindChildComponent<rt::Text>(slot, "Amount").Get()) _arrTxtGoods.emplace_back(label);
    // The click handlers hold a handle instead of a bare pointer, so a click after the popup is
    // gone does nothing.
    const rt::Handle<PopupStarterPack> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (buttonPurchase) buttonPurchase->onClick.Subscribe([self] {
        if (self) self->OnClickPurchase();
    });
}

void PopupStarterPack::RefreshTime() {
    // A sale that has run out shows as zero instead of a negative time; the popup is not closed by
    // it.
    const int left = std::max(0, UserData::Instance().statistics().GetRemainGoalTime(kSaleGoal));
    if (_txtTime) _txtTime->SetText(TimerManager::GetRemainHHMMSS(left));
}

// Static with a handle because the loop outlives single calls: the handle is tested again after
// each wait, so the loop ends once the popup is destroyed. The label is written before the first
// wait and thus is right as soon as the popup appears.
rt::Routine PopupStarterPack::ShowTime(rt::Handle<PopupStarterPack> self) {
    while (self) {
        self->RefreshTime();
        co_await rt::WaitForSeconds{1.0f};
    }
}

void PopupStarterPack::Show() {
    AnimatorPopup::Show();
    if (_character2DFace) _character2DFace->ShowAnimation();
    // The earlier countdown is stopped first, otherwise showing the popup again would leave two
    // loops writing the same label.
    StopRoutine(_time);
    _time = StartRoutine(ShowTime(rt::Handle<PopupStarterPack>(this)));
    if (_goNoAds) _goNoAds->SetActive(GameConfig::adConfig.IsOn(ADConfig::Enum_Reward::INTERSTITIAL));
    const Table_shop_listRow* row = TableManager::Instance()->Getshop_listRow(kPackRow);
    if (!row) {
        Debug::LogError("PopupStarterPack: no pack row " + std::string(kPackRow));
    } else {
        // The shortest of the three lists sets the end. With four labels and a row of three goods,
        // three labels are written and the fourth keeps its text.
        for (size_t i = 0; i < _arrTxtGoods.size() && i < row->product_type.size() && i < row->product_value.size(); ++i)
            if (_arrTxtGoods[i]) _arrTxtGoods[i]->SetText(GoodsIcon::GetValueToString(row->product_type[i], row->product_value[i]));
        if (_txtOff) _txtOff->SetText(Format(TableManager::Instance()->GetstringtableRow(kDiscountText)->GetLocalString(), row->discountrate_tag));
        if (_txtPrice) _txtPrice->SetText(Format("${0:f2}", row->price));
    }
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL, this);
}

void PopupStarterPack::Hide() {
    // A repeated Hide stops here, so the goods bar is detached once per hide.
    if (IsHide()) return;
    AnimatorPopup::Hide();
    if (_character2DFace) _character2DFace->HideAnimation();
    TopGoodsUI::Instance()->Detach(this, isShowAppearToLobby);
}

void PopupStarterPack::OnClickX() {
    PlayButtonClick();
    Hide();
}

void PopupStarterPack::OnClickPurchase() {
    PlayButtonClick();
    // Cleared before Hide, because the completion is meant for closing without a purchase and
    // hiding would otherwise run it. If the row is then missing, the popup is already closed and
    // nothing is granted.
    delegateOnHide = nullptr;
    Hide();
    const Table_shop_listRow* row = TableManager::Instance()->Getshop_listRow(kPackRow);
    if (!row) {
        Debug::LogError("PopupStarterPack: no pack row " + std::string(kPackRow));
        return;
    }
    GrantProduct(*row);
}

void RegisterPopupStarterPackTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupStarterPack>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupStarterPack", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 560});
        MakeText("Title", frame.board, {400, 60}, {0, 230}, 36, "Starter Pack");
        MakePlayerPortrait(frame.board, {-190, 170}, 0.6f);
        MakeText("Time", frame.board, {300, 40}, {0, 180}, 26);
        MakeText("Off", frame.board, {300, 40}, {0, 130}, 28);
        rt::RectTransform* goods = MakeRect("Goods", frame.board, {440, 140}, {0, 10});
        const char* icons[kGoodsLabels] = {"icon_jewel", "icon_coin", "icon_booster_bomb", "icon_heart_timed"};
        for (int i = 0; i < kGoodsLabels; ++i) {
            // Slots are 110 apart and centred on the parent: x is -165, -55, 55 and 165, which
            // leaves gaps of 10 between slots 100 wide.
            rt::RectTransform* slot = MakeRect("Slot", goods, {100, 130}, {-165.0f + 110.0f * static_cast<float>(i), 0});
            MakeImage("Icon", slot, icons[i], {80, 80}, {0, 16});
            MakeText("Amount", slot, {100, 36}, {0, -46}, 24);
        }
        MakeImage("NoAds", frame.board, "icon_noads", {64, 64}, {180, 180})->gameObject()->SetActive(false);
        rt::Button* buy = MakeButton("ButtonPurchase", frame.board, "ui_button_green", {220, 84}, {0, -180});
        MakeButtonLabel("Price", buy, {200, 60}, {0, 0}, 28);
        MakeButton("ButtonX", frame.board, "ui_button_close", {64, 64}, {200, 240});
        // Added after the widgets exist, so the lookups by path in BrimAwake can find them.
        auto* pack = root->gameObject()->AddComponent<PopupStarterPack>();
        // Wired by hand, since BrimAwake does not look this object up. It starts inactive, and
        // Show decides whether it is visible.
        pack->_goNoAds = frame.board->Find("NoAds")->gameObject();
        frame.Bind(*pack);
        return root->gameObject();
    });
}

}  // namespace Brimlet
