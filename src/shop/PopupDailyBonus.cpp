/*
 * Pays one random timed good for a watched ad. The ad button starts the video, and its reward
 * callback hides the popup and calls GrantDrawnReward, which opens the reward popup, draws the
 * good and hands it over there or, failing that, writes it to the user data. The grant is a free
 * function that needs nothing from this popup, so it also works when the popup has gone in the
 * meantime. The array of goods gives both the template and Show their order.
 */
#include "shop/PopupDailyBonus.h"

#include <iterator>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utility.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "ui/GoodsIcon.h"
#include "shop/PopupReward.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

using E = GoodsIcon::E_Type;

// The goods of the draw, as the popup shows them.
constexpr E kDrawGoods[4] = {E::LIFE_FINITE, E::BOOSTER1_FINITE, E::BOOSTER2_FINITE, E::BOOSTER3_FINITE};

void PlayBack() { SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_back_button_click); }

// The watched ad's good: drawn once the reward popup is there. Without it, the good goes
// straight to the player and is written down, so the watched ad is never lost.
void GrantDrawnReward() {
    PopupManager::Instance()->Show<PopupReward>().Then([](rt::Handle<PopupReward> popup) {
        // Drawn once, ahead of the check, so the good that is logged and granted directly comes
        // from the same single draw as the one the popup would show.
        const RewardInfo good = PopupDailyBonus::DrawReward(Utility::GetProbability100());
        if (!popup) {
            Debug::LogError(Format("PopupDailyBonus: the reward popup could not open; {0} seconds of goods {1} granted directly",
                                   good.quantity, static_cast<int>(good.eType)));
            UserData::Instance().GrantAtOnce({good}, false);
            // Ends the failed case here; going on would use the missing popup and pay a second
            // time.
            return;
        }
        popup->AddReward(good.eType, good.quantity);
        popup->Apply(PopupReward::E_Type::RECEIVE_REWARD, nullptr, nullptr);
    });
}

}  // namespace

void PopupDailyBonus::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = true;
    // Widgets already bound are kept; only unset ones are looked up by their template path.
    if (!buttonX) buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    if (!_buttonAd) _buttonAd = FindChildComponent<rt::Button>(transform(), "Board/ButtonAd");
    const rt::Handle<PopupDailyBonus> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (_buttonAd) _buttonAd->onClick.Subscribe([self] {
        if (self) self->OnClickAd();
    });
}

void PopupDailyBonus::Show() {
    AnimatorPopup::Show();
    // Paths and string ids are paired here, and a label that is not found is simply skipped.
    for (const auto& [path, id] :
         {std::pair{"Board/Title", "DailyBonus_Title"}, {"Board/Text", "DailyBonus_Text"}, {"Board/ButtonAd/Label", "DailyBonus_Watch"}})
        if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), path)) label->SetText(LocalString(id));
    // The amounts of the draw, in the language of the moment.
    if (rt::Transform* goods = transform()->Find("Board/Goods"))
        for (size_t i = 0; i < goods->children().size() && i < std::size(kDrawGoods); ++i)
            if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(goods->children()[i], "Quantity"))
                label->SetText(GoodsIcon::GetValueToString(kDrawGoods[i], kQuantity));
}

void PopupDailyBonus::OnClickX() {
    PlayBack();
    Hide();
}

void PopupDailyBonus::OnClickAd() {
    PlayBack();
    // The popup can be destroyed while the ad plays, so the callback holds a handle.
    const rt::Handle<PopupDailyBonus> self(this);
    ShowRewardedVideo(ADConfig::Enum_Reward::DAILY_BONUS, "Daily reward", [self] {
        // Both branches end in one GrantDrawnReward: with the popup alive it is hidden first,
        // without it only the grant is left to do.
        if (self) self->OnWatchedAd();
        else GrantDrawnReward();
    });
}

void PopupDailyBonus::OnWatchedAd() {
    // The hide's completion, the entry queue's next popup, runs once the hide has played.
    Hide();
    // Follows at once and does not wait for the hide to finish.
    GrantDrawnReward();
}

// The bounds are inclusive and tested in rising order: 40 gives lives, 41 and 60 the first
// booster, 61 and 80 the second, 81 and up the third. Over 0 to 100 that is 41 values for lives
// and 20 for each booster. The last return has no test, so a number above 100 still yields a good.
RewardInfo PopupDailyBonus::DrawReward(int r) {
    if (r <= 40) return {E::LIFE_FINITE, kQuantity};
    if (r <= 60) return {E::BOOSTER1_FINITE, kQuantity};
    if (r <= 80) return {E::BOOSTER2_FINITE, kQuantity};
    return {E::BOOSTER3_FINITE, kQuantity};
}

void RegisterPopupDailyBonusTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupDailyBonus>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupDailyBonus", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 560});
        rt::RectTransform* board = frame.board;
        MakeText("Title", board, {420, 60}, {0, 220}, 38);
        MakeText("Text", board, {420, 80}, {0, 150}, 26);
        // The goods of the draw, two by two.
        const rt::Vec2 at[4] = {{-90, 50}, {90, 50}, {-90, -80}, {90, -80}};
        rt::RectTransform* grid = MakeRect("Goods", board, {400, 280}, {0, 0});
        // Cells are made in the order of kDrawGoods because Show pairs child i of "Goods" with
        // entry i. Another child put in front of them would shift the amounts onto the wrong
        // goods.
        for (int i = 0; i < 4; ++i) {
            rt::RectTransform* cell = MakeRect("Good", grid, {150, 120}, at[i]);
            MakeImage("Panel", cell, "ui_panel", {150, 120}, {0, 0})->type = rt::Image::Type::Sliced;
            // Sprite names start at index 0 for the type of value 1, hence the minus one. A type
            // of value 0 would wrap round to a huge index and must not enter the draw.
            MakeImage("Icon", cell, GoodsIcon::SpriteNames()[static_cast<size_t>(kDrawGoods[i]) - 1], {72, 72}, {0, 14});
            MakeText("Quantity", cell, {140, 34}, {0, -38}, 24);
        }
        rt::Button* ad = MakeButton("ButtonAd", board, "ui_button_green", {260, 90}, {0, -210});
        MakeButtonLabel("Label", ad, {240, 70}, {0, 0}, 32);
        MakeButton("ButtonX", board, "ui_button_close", {64, 64}, {200, 250});
        // Added last, when the board and the buttons that BrimAwake looks for already stand.
        frame.Bind(*root->gameObject()->AddComponent<PopupDailyBonus>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
