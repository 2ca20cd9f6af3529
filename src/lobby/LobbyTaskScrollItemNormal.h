// The card of a normal task: its name, icon and coin price, and the payment that hands the task
// to the house or to the character.
#pragma once

#include "episode/TaskDefaultInfo.h"
#include "lobby/AbstractLobbyTaskScrollItem.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

class Table_episode_propRow;

class LobbyTaskScrollItemNormal : public LobbyTaskScrollItemBase {
public:
    rt::Handle<TaskDefaultInfo> defaultInfo;
    rt::Handle<TaskRemoveIcon> removeIcon;
    rt::Handle<rt::Transform> transCoinIcon;
    rt::Handle<rt::Text> textCoin;
    rt::Handle<rt::Text> textCoinNotEnough;
    rt::Handle<rt::Button> buttonCoin;
    const Table_episode_propRow* row = nullptr;

    void BrimAwake() override;
    void SetData(const Table_episode_propRow* pRow);
    void SetActiveDoneCheck(bool b) override;
    void OnClickCoin();
    void OnClickCoinTutorial() { OnClickCoin(); }
    /// Takes the price and starts the task when the coin has flown to the card.
    void ExecuteTsk();

private:
    void OnCoinArrived();
};

}  // namespace Brimlet
