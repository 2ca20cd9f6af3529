/*
 * Fills a normal task's card from its table row and runs its purchase. SetData paints the name,
 * icon and price; OnClickCoin checks the balance and, when another episode is on screen, first
 * moves to the one in progress. ExecuteTsk then takes the price and sends the coin flying, and
 * OnCoinArrived starts the task once it lands, in the house or on the character. The steps share
 * `row`, so a card without one ignores the click.
 */
#include "lobby/LobbyTaskScrollItemNormal.h"

#include "episode/EpisodePeers.h"
#include "episode/StructureEpisode.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskCoinFlight.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIPlace.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyTaskScrollItemNormal::BrimAwake() {
    const rt::Handle<LobbyTaskScrollItemNormal> self(this);
    if (buttonCoin) buttonCoin->onClick.Subscribe([self] {
        if (self) self->OnClickCoin();
    });
}

void LobbyTaskScrollItemNormal::SetData(const Table_episode_propRow* pRow) {
    row = pRow;
    // Cards come from a pool, so the check left by an earlier task goes first. This call does not
    // bring the coin button back; that is done further down.
    SetActiveDoneCheck(false);
    if (!row) return;
    // The card shows the first option's picture, or what a removal takes away.
    const rt::SpriteRef icon = TaskCardIcon(
        {StructureEpisode::GetTaskIconSpriteName(row->id, 1), StructureEpisode::GetTaskIconSpriteName(row->id, 0)}, row->slotIcon);
    if (defaultInfo) defaultInfo->SetData(TaskName(row->item_name_ref, row->item_name), icon);
    if (buttonCoin) buttonCoin->gameObject()->SetActive(true);
    // A balance equal to the price is enough: 500 coins for a price of 500 show `textCoin`, 499
    // show `textCoinNotEnough`.
    const bool enough = UserData::Instance().commonData().coin() >= row->price;
    const std::string price = Format("{0:n0}", row->price);
    if (textCoin) {
        textCoin->SetText(price);
        textCoin->gameObject()->SetActive(enough);
    }
    if (textCoinNotEnough) {
        textCoinNotEnough->SetText(price);
        textCoinNotEnough->gameObject()->SetActive(!enough);
    }
    if (removeIcon) removeIcon->SetData(row->vestora_way);
    // Does nothing once the tutorial is watched or the player is past level 1. The position is the
    // card's own, so the card must already stand in its place in the strip.
    LobbyTutorialManager::CheckAndExecute(LobbyTutorialManager::E_Type::TASK_CLICK, transform()->position());
}

void LobbyTaskScrollItemNormal::SetActiveDoneCheck(bool b) {
    LobbyTaskScrollItemBase::SetActiveDoneCheck(b);
    if (b && buttonCoin) buttonCoin->gameObject()->SetActive(false);
}

void LobbyTaskScrollItemNormal::OnClickCoin() {
    PlayButtonClick();
    if (!row) return;
    // The balance is read again, since it may have changed after SetData chose which price text to
    // show.
    if (UserData::Instance().commonData().coin() < row->price) {
        LackCoin(row->id, row->price);
        return;
    }
    if (IsPlayingEpisode()) {
        ExecuteTsk();
        return;
    }
    // The list is rebuilt on the way back: the card may stand for another task by then.
    const rt::Handle<LobbyTaskScrollItemNormal> self(this);
    const Table_episode_propRow* paid = row;
    MoveToPlayingEpisode(UserData::Instance().commonData().highestEpisode, [self, paid] {
        if (!self) return;
        self->row = paid;
        self->ExecuteTsk();
    });
}

void LobbyTaskScrollItemNormal::ExecuteTsk() {
    if (!row) return;
    CommonData& common = UserData::Instance().commonData();
    // The backup is noted before the coins go, so that the single save below holds both.
    common.BackupConsumed(E_Goods::COIN, row->price, row->id);
    common.Consume(E_Goods::COIN, row->price);
    // The reduced balance and what is owed back for it reach the disk in one write.
    common.Save();
    ObserverManager::Instance().coin().Notify();
    const rt::Handle<LobbyTaskScrollItemNormal> self(this);
    // The task starts only on arrival, and only if the card still exists; the payment is already
    // saved by then.
    FlyTaskCoin(transCoinIcon.Get(), [self] {
        if (self) self->OnCoinArrived();
    });
    AppEventManager::COIN_CONSUMED("Prop-Normal", row->price);
}

void LobbyTaskScrollItemNormal::OnCoinArrived() {
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    const int way = row->vestora_way;
    // Compares enum numbers, so the order of E_VestoraWay matters: values below UNWEAR, and REVEAL
    // wherever it stands, run in the house, and the rest go to the character.
    if (way < static_cast<int>(E_VestoraWay::UNWEAR) || way == static_cast<int>(E_VestoraWay::REVEAL)) {
        if (LobbyUIPlace* place = EpisodePeers::LobbyElement<LobbyUIPlace>()) place->SetType(LobbyUIPlace::E_Type::INTERIOR);
        StructureEpisode* episode = Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr;
        if (!episode) {
            Debug::LogError(Format("The task {0} was paid with no house to run it in", row->id));
            return;
        }
        episode->ExecuteTask(row->id, "Task", row->GetSlotString());
        return;
    }
    if (LobbyUIPlace* place = EpisodePeers::LobbyElement<LobbyUIPlace>()) place->SetType(LobbyUIPlace::E_Type::DRESS_UP);
    EpisodePeers::ExecuteClothesTask(row->id, way);
}

}  // namespace Brimlet
