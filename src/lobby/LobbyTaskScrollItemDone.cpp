#include "lobby/LobbyTaskScrollItemDone.h"

#include "characters/PopupEpisodeMove.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskCoinFlight.h"
#include "lobby/LobbyUILevelBall.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyTaskScrollItemDone::BrimAwake() {
    const rt::Handle<LobbyTaskScrollItemDone> self(this);
    if (buttonGo) buttonGo->onClick.Subscribe([self] {
        if (self) self->OnClickGo();
    });
}

bool LobbyTaskScrollItemDone::IsLastEpisode() {
    const int highest = UserData::Instance().commonData().highestEpisode;
    const int maxStage = PopupEpisodeMove::MaxStage();
    // An episode without its row has no price and no next episode to move to.
    return highest >= maxStage || !TableManager::Instance()->Getepisode_commonRow(Format("{0:D3}", highest + 1));
}

void LobbyTaskScrollItemDone::Show() {
    AbstractLobbyTaskScrollItem::Show();
    strEpisode = Format("{0:D3}", UserData::Instance().commonData().highestEpisode);
    const Table_episode_commonRow* row = TableManager::Instance()->Getepisode_commonRow(strEpisode);
    const bool last = IsLastEpisode() || !row;
    if (goPrice) goPrice->SetActive(!last);
    if (goComingSoon) goComingSoon->SetActive(last);
    if (last) return;
    nPrice = row->price;
    if (textPrice) textPrice->SetText(Format("{0:n0}", nPrice));
}

void LobbyTaskScrollItemDone::OnClickGo() {
    PlayButtonClick();
    if (IsLastEpisode()) {
        LobbyUILevelBall::ShowComingSoonPopup();
        return;
    }
    if (UserData::Instance().commonData().coin() < nPrice) {
        LackCoin(strEpisode, nPrice);
        return;
    }
    if (IsPlayingEpisode()) {
        ExecuteTask();
        return;
    }
    const rt::Handle<LobbyTaskScrollItemDone> self(this);
    MoveToPlayingEpisode(UserData::Instance().commonData().highestEpisode, [self] {
        if (self) self->ExecuteTask();
    });
}

void LobbyTaskScrollItemDone::ExecuteTask() {
    CommonData& common = UserData::Instance().commonData();
    const int highest = common.highestEpisode;
    common.Consume(E_Goods::COIN, nPrice);
    // The price and the move it buys are written together: taken alone, a kill in the coin's
    // flight would keep the coins and lose the move.
    common.SetHighestEpisode(highest + 1);
    common.Save();
    ObserverManager::Instance().coin().Notify();
    FlyTaskCoin(transCoinIcon.Get(), [highest] {
        if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
        // The move popup takes the player from `highest` on to the next episode.
        if (PopupManager::HasInstance())
            PopupManager::Instance()->Show<PopupEpisodeMove>().Then([highest](rt::Handle<PopupEpisodeMove> popup) {
                if (popup) popup->MoveNextEpisode(highest);
            });
    });
    AppEventManager::COIN_CONSUMED("Prop-Move", nPrice);
}

}  // namespace Brimlet
