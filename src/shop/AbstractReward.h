// The reward popup's two views: the normal one (the items at once, or after a box opens) and
// the special-level one (a box, then the items and the special prop). They show the popup's
// list and hand the receive press back to it. For now the boxes open at once, without their
// animations, the coin ad button and the special prop's pictures.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "shop/GoodsIcon.h"
#include "shop/RewardItems.h"
#include "userdata/StatisticsData.h"

namespace rt {
class Button;
}

namespace Brimlet {

enum class E_RewardType { CLEAR_SPECIAL_LEVEL = 0, CLEAR_NORMAL_LEVEL = 1, RECEIVE_REWARD = 2, RECEIVE_REWARD_WITH_BOX = 3 };

class AbstractReward : public DisplayMonoBehaviour {
public:
    using DelegateReceiveReward = std::function<void()>;

    rt::Handle<rt::Button> buttonToOpen;
    rt::Handle<rt::Button> buttonToLobby;
    rt::Handle<RewardItems> rewardItems;
    DelegateReceiveReward delegateReceiveReward;

    /// Wires the open and receive buttons.
    void BrimAwake() override;
    /// The click sound; the open button hides.
    virtual void OnClickOpen();
    /// The click sound; the receive button hides and the popup receives.
    virtual void OnClickToLobby();
    /// Shows `list` and keeps the receive delegate.
    virtual void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward);
    virtual void HideAllButton();
    rt::Vec3 GetIconPosition(GoodsIcon::E_Type kind) const;

protected:
    void SetButtonShown(const rt::Handle<rt::Button>& button, bool shown);
    void SetItemsShown(bool shown);
};

class NormalReward : public AbstractReward {
public:
    void OnClickOpen() override;
    void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) override;
};

class SpecialLevelReward : public AbstractReward {
public:
    void OnClickOpen() override;
    void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) override;
    /// The special prop won; its pictures come with the reward views.
    void SetSpecialProp(int nEpisode, const std::string& strTaskId);
    const std::string& specialTaskId() const { return _strTaskId; }

private:
    std::string _strTaskId;
};

}  // namespace Brimlet
