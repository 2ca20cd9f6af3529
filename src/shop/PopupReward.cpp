/*
 * Gathers a list of rewards, shows it in one of two views and sends the goods flying to the goods
 * bar or the level ball. Show comes first because it clears the list, then the adding calls, then
 * Apply, which backs the list up and picks the view. ReceiveReward starts the flights and holds
 * saves; when the goods land, the pending backup is dropped and LateUpdate writes the result. The
 * last flight ends in Arrived, which closes the popup and runs the chosen continuation.
 */
#include "shop/PopupReward.h"

#include <algorithm>
#include <utility>

#include "foundation/Debug.h"
#include "network/NetworkManager.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "ui/GoodsIcon.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "ui/CommonEffect.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/RewardGoods.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

using E = GoodsIcon::E_Type;
constexpr CoverManager::E_Type kCover = CoverManager::E_Type::RECEIVE_REWARD_IN_POPUP_REWARD;

// Kinds are valid from 1 to kTypeCount inclusive; 0 and negative numbers are rejected too, which
// matters because AddRewards casts plain integers to the type.
bool IsKnownKind(E kind) { return static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= GoodsIcon::kTypeCount; }

// Currencies and lives fly to the goods bar; everything else to the level ball.
bool FliesToBar(E kind) { return kind == E::JEWEL || kind == E::CASH || kind == E::COIN || kind == E::LIFE || kind == E::LIFE_FINITE; }

}  // namespace

void PopupReward::BrimAwake() {
    AbstractPopup::BrimAwake();
    if (!normalReward) normalReward = FindChildComponent<NormalReward>(transform(), "Board/NormalReward");
    if (!specialLevelReward) specialLevelReward = FindChildComponent<SpecialLevelReward>(transform(), "Board/SpecialLevelReward");
    if (!levelBall) levelBall = FindChildComponent<LevelBallInPopupReward>(transform(), "LevelBall");
    // One list for the popup's whole life, shared with the view in Apply; Show empties it in place
    // instead of replacing it.
    listRewardInfo = std::make_shared<std::vector<RewardInfo>>();
    const rt::Handle<PopupReward> self(this);
    if (levelBall) levelBall->deleagteClickLevelBall = [self] {
        if (self) self->ReceiveReward();
    };
}

void PopupReward::Show() {
    AbstractPopup::Show();
    // Drops the rewards of the previous showing, and also anything added before Show.
    listRewardInfo->clear();
    _bReceiving = false;
    if (levelBall) levelBall->Hide();
}

PopupReward& PopupReward::AddReward(GoodsIcon::E_Type eType, int nQuantity) {
    listRewardInfo->push_back({eType, nQuantity});
    return *this;
}

PopupReward& PopupReward::AddRewards(const std::vector<int>& types, const std::vector<int>& values) {
    if (types.size() != values.size()) Debug::LogError("PopupReward: " + std::to_string(types.size()) + " kinds for " + std::to_string(values.size()) + " amounts");
    // Lists of unequal length are cut to the shorter: three kinds with two amounts give two
    // rewards, and the third kind is dropped after the error is logged.
    const size_t count = std::min(types.size(), values.size());
    for (size_t i = 0; i < count; ++i) AddReward(static_cast<GoodsIcon::E_Type>(types[i]), values[i]);
    return *this;
}

PopupReward& PopupReward::AddRewards(const std::string& strRewardListId) {
    const Table_reward_listRow* row = TableManager::Instance()->Getreward_listRow(strRewardListId);
    // An unknown id adds nothing but still returns the popup, so a chain of calls can go on to
    // Apply.
    if (!row) {
        Debug::LogError("PopupReward: no reward list " + strRewardListId);
        return *this;
    }
    for (const RewardInfo& info : ValidRewardGoods(row->reward_type, row->reward_value, "Reward list " + strRewardListId))
        AddReward(info.eType, info.quantity);
    return *this;
}

PopupReward& PopupReward::SetSpecialProp(int nEpisode, const std::string& strTaskId) {
    if (specialLevelReward) specialLevelReward->SetSpecialProp(nEpisode, strTaskId);
    return *this;
}

PopupReward& PopupReward::AddListener(Action toLobby, Action nextLevel) {
    onToLobby = std::move(toLobby);
    onNextLevel = std::move(nextLevel);
    return *this;
}

PopupReward& PopupReward::Apply(E_Type eType, Action toLobby, Action nextLevel) {
    AddListener(std::move(toLobby), std::move(nextLevel));
    // Records the list as pending before anything can be received, so all rewards have to be added
    // before this call. RemoveReward takes the record away after the goods have landed or been
    // granted.
    UserData::Instance().statistics().BackupReward(*listRewardInfo);
    const rt::Handle<PopupReward> self(this);
    auto receive = [self] {
        if (self) self->ReceiveReward();
    };
    // The shown view becomes _currentReward, which later supplies the start positions of the
    // flights. Capturing by reference is fine here because the lambda runs only within this call;
    // the receive action outlives it and so holds a handle.
    const auto use = [&](AbstractReward* shown, AbstractReward* hidden) {
        if (hidden) hidden->Hide();
        if (!shown) return;
        shown->Show();
        shown->SetData(eType, listRewardInfo, receive);
        _currentReward = shown;
    };
    // One view is shown and the other hidden; a kind named in neither branch leaves both as they
    // are.
    if (eType == E_Type::CLEAR_SPECIAL_LEVEL) use(specialLevelReward.Get(), normalReward.Get());
    else if (eType == E_Type::CLEAR_NORMAL_LEVEL || eType == E_Type::RECEIVE_REWARD || eType == E_Type::RECEIVE_REWARD_WITH_BOX)
        use(normalReward.Get(), specialLevelReward.Get());
    if (levelBall) {
        // The ball is offered as a button only after a normal level. Clicking it is what makes
        // Arrived choose the next level over the lobby.
        const bool ball = eType == E_Type::CLEAR_NORMAL_LEVEL;
        levelBall->SetEnabled(ball);
        if (ball) levelBall->Appear();
        else levelBall->Hide();
    }
    return *this;
}

void PopupReward::ReceiveReward() {
    // The receive button and the level ball both lead here; the rewards leave once.
    if (_bReceiving) return;
    _bReceiving = true;
    if (_currentReward) _currentReward->HideAllButton();
    StartRoutine(ReceiveRoutine());
}

rt::Routine PopupReward::ReceiveRoutine() {
    bool needsBall = false;
    // A first pass finds out where the goods go: the bar is attached ahead of the flights, and a
    // single reward of another kind is enough to keep the level ball.
    for (const RewardInfo& info : *listRewardInfo) {
        if (FliesToBar(info.eType)) TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::CENTER, TopGoodsUI::kDefaultGoods, this);
        else needsBall = true;
    }
    co_await rt::NextFrame{};
    co_await rt::NextFrame{};
    if (!EffectManager::Instance()->common()) {
        // Goods are never lost for want of their effects: granted at once.
        Debug::LogError("PopupReward: the common effects are not loaded");
        // This path takes no hold on saves, so Arrived can follow directly.
        UserData::Instance().GrantAtOnce(*listRewardInfo, true);
        Arrived();
        co_return;
    }
    // The popup closes with the last reward that flies; a kind outside the catalogue is
    // skipped, and a list with nothing to fly closes at once instead of holding the cover.
    const auto last = std::find_if(listRewardInfo->rbegin(), listRewardInfo->rend(), [](const RewardInfo& i) { return IsKnownKind(i.eType); });
    const rt::Handle<PopupReward> self(this);
    bool flying = false;
    for (auto it = listRewardInfo->begin(); it != listRewardInfo->end(); ++it) {
        Action onArrived;
        // Compares addresses, not contents, so of two equal rewards only the later one reports the
        // arrival.
        if (last != listRewardInfo->rend() && &*it == &*last) onArrived = [self] {
            if (self) self->Arrived();
        };
        // StartEffect has to stand left of the ||. The other way round, the first started flight
        // would short-circuit the rest and their goods would not be granted.
        flying = StartEffect(*it, std::move(onArrived)) || flying;
    }
    if (flying) {
        // Nothing is written until the goods have landed and left the pending list together.
        UserData::Instance().HoldSaves();
        // Runs on BrimSDK, not on the popup, so the hold on saves is released even if the popup
        // goes away during the flights.
        BrimSDK::Instance()->StartRoutine(DropPendingWhenLanded(self));
    }
    if (!needsBall && levelBall) levelBall->Disappear();
    if (!flying) {
        // Reached when no entry has a known kind: there is nothing to grant, no hold was taken,
        // and the popup closes at once.
        UserData::Instance().GrantAtOnce({}, true);
        Arrived();
    }
}

// Returns whether a flight started. On false the callback is dropped unused, which is why the
// caller gives it only to a known kind.
bool PopupReward::StartEffect(const RewardInfo& info, Action onArrived) {
    if (!IsKnownKind(info.eType)) {
        Debug::LogError("PopupReward: no goods of kind " + std::to_string(static_cast<int>(info.eType)));
        return false;
    }
    // The cover stays up across all flights until Arrived hides it under the same key.
    CoverManager::Instance()->ShowImmediately(kCover, false);
    const rt::Vec3 start = _currentReward ? _currentReward->GetIconPosition(info.eType) : transform()->position();
    TopGoodsUI* bar = TopGoodsUI::Instance();
    CommonEffect* effects = EffectManager::Instance()->common();
    // A lambda, so the position is read at the point of use; in the default case that is after the
    // ball has appeared.
    const auto ballCentre = [this] { return levelBall ? levelBall->GetCenterPosition() : transform()->position(); };
    switch (info.eType) {
        case E::JEWEL: bar->Sum(E_Goods::JEWEL, info.quantity, start, std::move(onArrived)); break;
        case E::CASH: bar->Sum(E_Goods::CASH, info.quantity, start, std::move(onArrived)); break;
        case E::COIN:
            bar->Sum(E_Goods::COIN, info.quantity, start, std::move(onArrived));
            SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_coin_collect);
            break;
        case E::LIFE: bar->Sum(E_Goods::HEART, info.quantity, start, std::move(onArrived)); break;
        // Does not go through Sum like the other bar goods, but flies to the heart icon with its
        // quantity.
        case E::LIFE_FINITE: effects->HeartCollectFinite(start, bar->IconPosition(E_Goods::HEART), info.quantity, std::move(onArrived)); break;
        case E::NO_ADS: effects->NoAdsCollect(start, ballCentre(), std::move(onArrived)); break;
        default:
            // Counted and timed boosters and the in-level items all fly to the level ball.
            if (levelBall) levelBall->Appear();
            effects->BoosterFiniteCollect(info.eType, start, ballCentre(), info.quantity, std::move(onArrived));
            break;
    }
    return true;
}

rt::Routine PopupReward::DropPendingWhenLanded(rt::Handle<PopupReward> self) {
    // The effects started in the same frame add their goods after this same wait, so the drop
    // falls in the frame they land; the popup writes both down at that frame's end.
    co_await rt::WaitForSeconds{EffectCollectBase::kGrantSeconds};
    UserData::Instance().statistics().RemoveReward();
    if (self && self->gameObject()->activeInHierarchy()) {
        // Leaves the write to LateUpdate, so goods added later in this same frame are included.
        self->_bSaveGranted = true;
        co_return;
    }
    Debug::LogError("PopupReward: gone before its goods landed");
    SaveHeldGrant();
}

// Saves first and then ends the hold taken in ReceiveRoutine. It has to run once for each hold,
// which is why LateUpdate clears its flag before calling it.
void PopupReward::SaveHeldGrant() {
    UserData& user = UserData::Instance();
    user.SaveAllToLocal();
    user.ReleaseSaves();
}

void PopupReward::LateUpdate() {
    if (!_bSaveGranted) return;
    _bSaveGranted = false;
    SaveHeldGrant();
}

void PopupReward::BrimOnDestroy() {
    // If the popup is destroyed between the landing and the end of that frame, the write is done
    // here; otherwise the saves would stay held.
    if (_bSaveGranted) LateUpdate();
    AbstractPopup::BrimOnDestroy();
}

void PopupReward::Arrived() {
    // The last arrival can fall in the landing frame, ahead of LateUpdate, so the grant is written
    // before the popup hides.
    if (_bSaveGranted) LateUpdate();
    CoverManager::Instance()->Hide(kCover);
    TopGoodsUI::Instance()->Detach(this, true);
    // Needed for the paths that grant at once and never start DropPendingWhenLanded.
    UserData::Instance().statistics().RemoveReward();
    const bool nextLevel = levelBall && levelBall->isClickLevelBall();
    // The continuation is copied before Hide. From Hide on, only locals and singletons are used,
    // so it does not matter what becomes of the popup or whether the continuation shows it again.
    Action next = nextLevel ? onNextLevel : onToLobby;
    _bReceiving = false;
    Hide();
    if (nextLevel) SoundManager::Instance()->game().bgm().Stop();
    if (next) next();
    NetworkManager::Instance().Save();
}

void RegisterPopupRewardTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupReward>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupReward", parent);
        rt::RectTransform* board = MakeDimmedBoard(root, {540, 520});
        MakeText("Title", board, {440, 60}, {0, 205}, 42, LocalString("Reward_Title"));
        BuildNormalRewardView(board);
        BuildSpecialLevelRewardView(board)->gameObject()->SetActive(false);
        rt::RectTransform* ball = rt::RectTransform::Create("LevelBall", root);
        // Anchored to the middle of the bottom edge, so the ball keeps its 200 units above that
        // edge at any screen height.
        ball->SetAnchors({0.5f, 0}, {0.5f, 0});
        ball->SetSizeDelta({160, 160});
        ball->SetAnchoredPosition({0, 200});
        rt::Button* ballButton = MakeButton("ButtonLevelBall", ball, "icon_star", {160, 160}, {0, 0});
        MakeText("Level", static_cast<rt::RectTransform*>(ballButton->transform()), {120, 60}, {0, 0}, 36);
        ball->gameObject()->AddComponent<LevelBallInPopupReward>();
        // Starts hidden; Apply or a booster's flight makes it appear.
        ball->gameObject()->SetActive(false);
        root->gameObject()->AddComponent<PopupReward>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
