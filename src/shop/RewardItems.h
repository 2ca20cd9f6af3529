// The reward popup's item list: one slot per goods kind, showing the popup's list of rewards.
// Each shown slot pops in with the animation of its kind; the coin slot can count up to a
// raised amount.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/GoodsIcon.h"
#include "userdata/StatisticsData.h"

namespace rt {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

/// One slot of the list.
struct RewardItem {
    rt::Handle<rt::GameObject> goRoot;
    rt::Handle<rt::Text> textQuantity;
    rt::Handle<rt::Animator> animator;
    /// The start point of the slot's flight.
    rt::Handle<rt::Transform> transIcon;

    /// Plays the animator state from its start; it runs once the slot is shown.
    void PlayAni(std::string_view name);
    void SetQuantity(const std::string& text);
    /// Counts the label from the number it shows to `endCount`, with group separators.
    void SetQuantityAnimate(int endCount);
    void SetActive(bool active);
};

class RewardItems : public DisplayMonoBehaviour {
public:
    /// One slot per kind, element kind - 1, set in the template.
    std::vector<RewardItem> arrRewardItem;

    /// Shows a slot per kind of `list` (a reference to the popup's list); two rewards of one
    /// kind share the slot and the later amount shows.
    void SetData(std::shared_ptr<std::vector<RewardInfo>> list);
    /// The slot of the kind; none for a kind outside the catalogue.
    RewardItem* GetRewardItem(GoodsIcon::E_Type kind);
    void SetQuantity(GoodsIcon::E_Type kind, const RewardInfo& info);
    /// The slot's label counts to the entry's quantity.
    void SetQuantityAnimate(GoodsIcon::E_Type kind, const RewardInfo& info);
    /// The world position of the slot's icon, or of the list for a kind without a slot.
    rt::Vec3 GetIconPosition(GoodsIcon::E_Type kind) const;
    const std::shared_ptr<std::vector<RewardInfo>>& rewardInfoList() const { return listRewardInfo; }

private:
    std::shared_ptr<std::vector<RewardInfo>> listRewardInfo;
};

}  // namespace Brimlet
