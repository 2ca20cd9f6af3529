/*
 * Keeps one goods bar in front of the popup that asked for it last, and slides it in and out.
 * Attach and Detach maintain a stack of popup handles and a map of layouts by popup name; the back
 * of the stack decides layout and place, and an empty stack returns the bar to the lobby or slides
 * it out. Appear and Disappear share one routine handle, so a new move replaces a pending one. Sum
 * works apart from the stack: it finds a counter's position and hands the goods to a flying
 * effect.
 */
#include "shop/TopGoodsUI.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/Debug.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUIGoods.h"
#include "lobby/LobbyUIGoodsElement.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/GoodsIcon.h"
#include "foundation/BrimSDK.h"
#include "ui/AbstractPopup.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "ui/TimedStates.h"
#include "userdata/LifeManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Counters are chosen by mask. The default layout 273 and the life shop's 257 differ only by 16,
// the coin bit: 273 & 16 is 16, so coins show, while 257 & 16 is 0 and they stay hidden.
bool HasBit(E_Goods mask, E_Goods bit) { return (static_cast<int>(mask) & static_cast<int>(bit)) != 0; }

void SetCounterShown(LobbyUIGoodsElement* counter, bool shown) {
    if (counter) counter->gameObject()->SetActive(shown);
}

// The row of counters moves in from above its place and out again.
std::shared_ptr<const rt::AnimationClip> MoveClip(std::string name, float from, float to) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = std::move(name);
    clip->length = 0.3f;
    rt::AnimationCurve curve;
    // The path names the child "Row", so the slide leaves the bar's root where it is. The name
    // must match the child made in the template. Sliding in runs from 120 to 0 and sliding out
    // from 0 to 120.
    curve.path = "Row";
    curve.property = rt::AnimatedProperty::PositionY;
    curve.keys = {{0, from}, {0.3f, to}};
    clip->curves.push_back(std::move(curve));
    return clip;
}

}  // namespace

void TopGoodsUI::BrimAwake() {
    SingletonForGameObject::BrimAwake();
    trans = transform();
    _dicAttachedPopup.clear();
    _listPopupRequested.clear();
    eVisibleState = E_VisibleState::NONE;
    SetLobbyStateToDefault();
}

// A fallback height for IconPosition when a kind has no counter. It is the root's height, which
// the slide does not change, so it holds even if the row is still moving.
void TopGoodsUI::Start() { _nPositionY = transform()->position().y; }

void TopGoodsUI::StopMove() {
    // The instance is tested first, so stopping does not call on a facade that is no longer there.
    // The handle is cleared in either case.
    if (BrimSDK::HasInstance()) BrimSDK::Instance()->StopRoutine(_move);
    _move = {};
}

void TopGoodsUI::Appear(E_Align align, E_Goods goods) {
    // Drops a move that has not started yet, so of an Appear and a Disappear in the same frame
    // only the later one takes effect.
    StopMove();
    // On the facade, so it runs while the bar's own object is switched off.
    _move = BrimSDK::Instance()->StartRoutine(AppearRoutine(rt::Handle<TopGoodsUI>(this), align, goods));
}

void TopGoodsUI::Disappear() {
    StopMove();
    _move = BrimSDK::Instance()->StartRoutine(DisappearRoutine(rt::Handle<TopGoodsUI>(this)));
}

rt::Routine TopGoodsUI::AppearRoutine(rt::Handle<TopGoodsUI> self, E_Align align, E_Goods goods) {
    co_await rt::NextFrame{};
    // The routine runs on the facade and can outlive the bar, hence the static function with a
    // handle, tested again after the wait and before anything is touched.
    if (!self) co_return;
    self->eVisibleState = E_VisibleState::SHOW;
    // Attach has switched the object off, so it must come on again before the slide is played.
    self->gameObject()->SetActive(true);
    if (self->horiLayoutGroup) {
        const bool centre = align == E_Align::CENTER;
        self->horiLayoutGroup->childAlignment = centre ? rt::Alignment::MiddleCenter : rt::Alignment::MiddleLeft;
        // Set in both cases, because the same bar serves every layout and would otherwise keep the
        // 50 of an earlier left-aligned one.
        self->horiLayoutGroup->padding.left = centre ? 0 : kLeftPadding;
    }
    if (self->anim) self->anim->Play(kMoveIn);
    // All four counters are set each time, so those left on by the previous layout go off when the
    // new mask lacks them.
    SetCounterShown(self->heart.Get(), HasBit(goods, E_Goods::HEART));
    SetCounterShown(self->coin.Get(), HasBit(goods, E_Goods::COIN));
    SetCounterShown(self->jewel.Get(), HasBit(goods, E_Goods::JEWEL));
    SetCounterShown(self->cash.Get(), HasBit(goods, E_Goods::CASH));
}

rt::Routine TopGoodsUI::DisappearRoutine(rt::Handle<TopGoodsUI> self) {
    co_await rt::NextFrame{};
    // A bar that has already slid out does not play the slide again; one still at NONE does. The
    // object itself stays active after the slide.
    if (!self || self->eVisibleState == E_VisibleState::HIDE) co_return;
    self->eVisibleState = E_VisibleState::HIDE;
    if (self->anim) self->anim->Play(kMoveOut);
}

void TopGoodsUI::Show() { gameObject()->SetActive(true); }

void TopGoodsUI::Hide() { gameObject()->SetActive(false); }

void TopGoodsUI::Attach(E_Align align, E_Goods goods, AbstractPopup* popup) {
    if (!popup) return;
    // Off at once, on again in AppearRoutine a frame later: the bar is not seen in its old layout
    // in front of the new popup.
    Hide();
    Appear(align, goods);
    // A popup that attaches again moves to the back of the list instead of standing in it twice,
    // so a single Detach is enough to release it.
    std::erase_if(_listPopupRequested, [popup](const rt::Handle<AbstractPopup>& p) { return p.Get() == popup; });
    _listPopupRequested.emplace_back(popup);
    // Does nothing when the name is already known. The layout passed in is used for the slide
    // above, but Detach brings back the one stored first under that name.
    _dicAttachedPopup.try_emplace(popup->gameObjectName, GoodsSequence{align, goods});
    SetSibling();
}

void TopGoodsUI::Detach(AbstractPopup* popup, bool isShowAppearToLobby) {
    if (!popup) return;
    // Dead handles go too, so back() below is a live popup. With A and then B attached, closing B
    // leaves A at the back and its layout slides in; closing A first leaves B there, and B's
    // layout is played again.
    std::erase_if(_listPopupRequested, [popup](const rt::Handle<AbstractPopup>& p) { return !p || p.Get() == popup; });
    if (!_listPopupRequested.empty()) {
        const auto layout = _dicAttachedPopup.find(_listPopupRequested.back()->gameObjectName);
        if (layout != _dicAttachedPopup.end()) Appear(layout->second.eAlign, layout->second.eGoods);
        SetSibling();
    } else if (Lobby::HasInstance() && Lobby::Instance()->IsShow()) {
        // Reached only with no popup left and the lobby showing. The caller decides whether the
        // lobby's layout slides in; either way the bar goes behind its siblings.
        if (isShowAppearToLobby) AppearToLobby();
        else Disappear();
        transform()->SetAsFirstSibling();
    } else {
        Disappear();
    }
}

void TopGoodsUI::SetSibling() {
    while (!_listPopupRequested.empty() && !_listPopupRequested.back()) _listPopupRequested.pop_back();
    if (_listPopupRequested.empty()) {
        transform()->SetSiblingIndex(0);
        return;
    }
    rt::Transform* front = _listPopupRequested.back()->transform();
    // Sibling order only sorts children of one parent: the bar joins the popups' layer.
    if (transform()->parent() != front->parent()) transform()->SetParent(front->parent(), true);
    // Directly in front of it: when the bar sits below the popup, taking the bar out moves the
    // popup down one place first.
    const int popupIndex = front->GetSiblingIndex();
    // With the bar at 0 and the popup at 3, removing the bar moves the popup to 2, so index 3 is
    // right in front of it. With the bar at 5 and the popup at 3, the popup stays and the bar
    // needs 4. Both indices are read after the bar has joined the popup's parent, since they count
    // within one parent.
    transform()->SetSiblingIndex(transform()->GetSiblingIndex() < popupIndex ? popupIndex : popupIndex + 1);
}

LobbyUIGoodsElement* TopGoodsUI::Counter(E_Goods goods) const {
    switch (goods) {
        case E_Goods::HEART: return heart.Get();
        case E_Goods::COIN: return coin.Get();
        case E_Goods::JEWEL: return jewel.Get();
        case E_Goods::CASH: return cash.Get();
    }
    // A combined mask such as 273 matches no single case and ends here, so callers must expect
    // null, as they must for a counter that was not bound.
    return nullptr;
}

rt::Vec3 TopGoodsUI::IconPosition(E_Goods goods) const {
    if (const LobbyUIGoodsElement* counter = Counter(goods)) return counter->iconPosition();
    // Without a counter the goods head for the bar's own x at the height recorded in Start.
    return {transform()->position().x, _nPositionY, 0};
}

void TopGoodsUI::Sum(E_Goods goods, int nQuantity, rt::Vec3 vecOccur, std::function<void()> onComplete) {
    CommonEffect* effects = EffectManager::Instance()->common();
    const rt::Vec3 target = IconPosition(goods);
    if (!effects) {
        // Goods are never lost for want of their effect: granted at once.
        Debug::LogError("TopGoodsUI: the common effects are not loaded");
        switch (goods) {
            case E_Goods::HEART: UserData::Instance().AddGoods(GoodsIcon::E_Type::LIFE, nQuantity); break;
            case E_Goods::COIN: UserData::Instance().AddGoods(GoodsIcon::E_Type::COIN, nQuantity); break;
            case E_Goods::JEWEL: UserData::Instance().AddGoods(GoodsIcon::E_Type::JEWEL, nQuantity); break;
            case E_Goods::CASH: UserData::Instance().AddGoods(GoodsIcon::E_Type::CASH, nQuantity); break;
        }
        if (onComplete) onComplete();
        return;
    }
    // Each case hands on the callback and returns, so it is moved once and the call at the end is
    // reached only when no case matched.
    switch (goods) {
        case E_Goods::HEART: effects->HeartCollect(vecOccur, target, nQuantity, std::move(onComplete)); return;
        case E_Goods::COIN: effects->CoinCollect(vecOccur, target, nQuantity, std::move(onComplete)); return;
        case E_Goods::JEWEL: effects->JewelCollect(vecOccur, target, nQuantity, std::move(onComplete)); return;
        case E_Goods::CASH: effects->CashCollect(vecOccur, target, nQuantity, std::move(onComplete)); return;
    }
    // A mask or an unknown value flies nothing; its caller still hears the end.
    Debug::LogError("TopGoodsUI.Sum: no counter for goods " + std::to_string(static_cast<int>(goods)));
    if (onComplete) onComplete();
}

void RegisterTopGoodsUITemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("TopGoodsUI", [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create("TopGoodsUI", parent);
        // Pivoted at its centre, where the slide's keys put the row of counters at rest.
        constexpr float kHeight = 90;
        // Stretched along the top edge of the parent. The centre lies at -10 - 45 = -55, so the 90
        // high bar begins 10 below that edge.
        root->SetAnchors({0, 1}, {1, 1});
        root->SetSizeDelta({0, kHeight});
        root->SetAnchoredPosition({0, -10 - kHeight / 2});
        rt::RectTransform* rowRect = rt::RectTransform::Create("Row", root);
        rowRect->SetAnchors({0, 0}, {1, 1});
        rowRect->SetSizeDelta({0, 0});
        auto* row = rowRect->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
        row->spacing = 16;
        row->childAlignment = rt::Alignment::MiddleCenter;
        auto* animator = root->gameObject()->AddComponent<rt::Animator>();
        // Built when the first bar is made and shared by later ones, since the clips hold no state
        // of a single bar.
        static const std::shared_ptr<const rt::AnimatorController> controller =
            MakeClipStates({{TopGoodsUI::kMoveIn, MoveClip("goods_in", 120, 0)}, {TopGoodsUI::kMoveOut, MoveClip("goods_out", 0, 120)}});
        animator->SetController(controller);
        auto* bar = root->gameObject()->AddComponent<TopGoodsUI>();
        bar->horiLayoutGroup = row;
        bar->anim = animator;
        bar->rectTrans = root;
        rt::AssetLoader& assets = rt::AssetLoader::Current();
        const auto counter = [&](const char* name, const char* icon, std::string value) {
            rt::RectTransform* box = rt::RectTransform::Create(name, rowRect);
            // Wide enough for a six-figure amount beside the icon and the jewels' "+".
            box->SetSizeDelta({210, 64});
            auto* back = box->gameObject()->AddComponent<rt::Image>();
            back->sprite = assets.LoadSprite("ui_bar");
            rt::RectTransform* image = rt::RectTransform::Create("Icon", box);
            image->SetSizeDelta({64, 64});
            // The icon spans -105 to -41, flush with the left edge of the 210 wide box. The amount
            // spans -54 to 70 and so ends just before the "+", which starts at 73.
            image->SetAnchoredPosition({-73, 0});
            image->gameObject()->AddComponent<rt::Image>()->sprite = assets.LoadSprite(icon);
            rt::RectTransform* label = rt::RectTransform::Create("Amount", box);
            label->SetSizeDelta({124, 56});
            label->SetAnchoredPosition({8, 0});
            auto* text = label->gameObject()->AddComponent<rt::Text>();
            text->fontSize = 30;
            text->alignment = rt::TextAlignment::MiddleCenter;
            text->SetText(std::move(value));
            // The jewels' "+" opens the jewel shop; a shop open over the bar switches it off.
            LobbyUIGoodsElement* element = nullptr;
            if (std::string_view(name) == "Jewel") {
                rt::RectTransform* plus = rt::RectTransform::Create("Plus", box);
                plus->SetSizeDelta({44, 44});
                plus->SetAnchoredPosition({95, 0});
                plus->gameObject()->AddComponent<rt::Image>()->sprite = assets.LoadSprite("ui_button_green");
                plus->gameObject()->AddComponent<rt::Button>();
                rt::RectTransform* sign = rt::RectTransform::Create("Label", plus);
                sign->SetSizeDelta({44, 44});
                auto* signText = sign->gameObject()->AddComponent<rt::Text>();
                signText->fontSize = 40;
                signText->alignment = rt::TextAlignment::MiddleCenter;
                // The sign covers the whole button, so it must let taps through to the Button on
                // "Plus".
                signText->raycastTarget = false;
                signText->SetText("+");
                element = box->gameObject()->AddComponent<LobbyUIJewel>();
            } else if (std::string_view(name) == "Heart") {
                // The time to the next life under the count; its display also grants the
                // lives the refill has earned, so the bar must hold the heart counter.
                // The time stands beside the count, at a size the player reads.
                box->SetSizeDelta({230, 64});
                image->SetAnchoredPosition({-90, 0});
                // The narrower count spans -60 to -10 and the time -10 to 110, so the two labels
                // meet without overlapping inside the 230 wide box.
                label->SetSizeDelta({50, 56});
                label->SetAnchoredPosition({-35, 0});
                rt::RectTransform* time = rt::RectTransform::Create("Time", box);
                time->SetSizeDelta({120, 56});
                time->SetAnchoredPosition({50, 0});
                auto* timeText = time->gameObject()->AddComponent<rt::Text>();
                timeText->fontSize = 30;
                timeText->alignment = rt::TextAlignment::MiddleCenter;
                element = box->gameObject()->AddComponent<LobbyUIHeart>();
            } else {
                element = box->gameObject()->AddComponent<LobbyUIGoodsElement>();
            }
            // Common to all three element classes: IconPosition depends on the icon, and the
            // observers below take the label, so both are bound before the element is returned.
            element->transIcon = image;
            element->textQuantity = text;
            return element;
        };
        bar->heart = counter("Heart", "icon_heart", std::to_string(LifeManager::Instance()->currentLife()));
        bar->coin = counter("Coin", "icon_coin", "0");
        bar->jewel = counter("Jewel", "icon_jewel", "0");
        bar->cash = counter("Cash", "icon_cash", "0");
        // Coins, jewels and cash start at "0" and hand their labels to the balance observers; the
        // jewel one is notified by SpendJewels. The heart label is not attached here and starts
        // from the current life count instead.
        ObserverManager::Instance().coin().Attach(bar->coin->textQuantity);
        ObserverManager::Instance().jewel().Attach(bar->jewel->textQuantity);
        ObserverManager::Instance().cash().Attach(bar->cash->textQuantity);
        return root->gameObject();
    });
}

}  // namespace Brimlet
