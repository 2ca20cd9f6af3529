#include "shop/AbstractReward.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "shop/FindChildComponent.h"
#include "sound/SoundManager.h"

namespace Brimlet {
namespace {

void PlayClick() { SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_common_button_click); }

}  // namespace

void AbstractReward::BrimAwake() {
    DisplayMonoBehaviour::BrimAwake();
    if (!buttonToOpen) buttonToOpen = FindChildComponent<rt::Button>(transform(), "ButtonOpen");
    if (!buttonToLobby) buttonToLobby = FindChildComponent<rt::Button>(transform(), "ButtonReceive");
    if (!rewardItems) rewardItems = FindChildComponent<RewardItems>(transform(), "Items");
    const rt::Handle<AbstractReward> self(this);
    if (buttonToOpen) buttonToOpen->onClick.Subscribe([self] {
        if (self) self->OnClickOpen();
    });
    if (buttonToLobby) buttonToLobby->onClick.Subscribe([self] {
        if (self) self->OnClickToLobby();
    });
}

void AbstractReward::SetButtonShown(const rt::Handle<rt::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void AbstractReward::SetItemsShown(bool shown) {
    if (rewardItems) rewardItems->gameObject()->SetActive(shown);
}

void AbstractReward::OnClickOpen() {
    PlayClick();
    SetButtonShown(buttonToOpen, false);
}

void AbstractReward::OnClickToLobby() {
    PlayClick();
    SetButtonShown(buttonToLobby, false);
    if (delegateReceiveReward) delegateReceiveReward();
}

void AbstractReward::SetData(E_RewardType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) {
    if (rewardItems) rewardItems->SetData(std::move(list));
    delegateReceiveReward = std::move(onReceiveReward);
}

void AbstractReward::HideAllButton() {
    SetButtonShown(buttonToOpen, false);
    SetButtonShown(buttonToLobby, false);
}

rt::Vec3 AbstractReward::GetIconPosition(GoodsIcon::E_Type kind) const {
    return rewardItems ? rewardItems->GetIconPosition(kind) : transform()->position();
}

void NormalReward::SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) {
    AbstractReward::SetData(eType, std::move(list), std::move(onReceiveReward));
    const bool box = eType == E_RewardType::RECEIVE_REWARD_WITH_BOX;
    if (!box && eType != E_RewardType::CLEAR_NORMAL_LEVEL && eType != E_RewardType::RECEIVE_REWARD) return;
    SetItemsShown(!box);
    SetButtonShown(buttonToLobby, !box);
    SetButtonShown(buttonToOpen, box);
}

void NormalReward::OnClickOpen() {
    AbstractReward::OnClickOpen();
    SetItemsShown(true);
    SetButtonShown(buttonToLobby, true);
}

void SpecialLevelReward::SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list,
                                 DelegateReceiveReward onReceiveReward) {
    AbstractReward::SetData(eType, std::move(list), std::move(onReceiveReward));
    if (eType != E_RewardType::CLEAR_SPECIAL_LEVEL) return;
    SetItemsShown(false);
    SetButtonShown(buttonToLobby, false);
    SetButtonShown(buttonToOpen, true);
}

void SpecialLevelReward::OnClickOpen() {
    AbstractReward::OnClickOpen();
    SetItemsShown(true);
    SetButtonShown(buttonToLobby, true);
}

void SpecialLevelReward::SetSpecialProp(int, const std::string& strTaskId) { _strTaskId = strTaskId; }

}  // namespace Brimlet
