// The interface's clear targets: one widget per target of the level, which the collect effects
// fly to, and the coin-reward view that can replace them.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

class ClearCondition;

class UIClearConditions : public rt::Component {
public:
    void Awake() override;

    /// A widget per target of the game state, in order; follows the reward coins.
    void Init();
    /// Destroys the widgets and stops following.
    void Clear();
    void SetNormalMode();
    void SetRewardMode();
    void RewardChanged();
    void SetEnable(bool) {}
    void SetEnableItemMode(bool) {}

    const std::vector<rt::Handle<ClearCondition>>& conditions() const { return _listClearConditions; }

    rt::Handle<rt::Transform> ConditionsContainer;
    rt::Handle<rt::GameObject> rewardContainer, maxInfoTxt;
    rt::Handle<rt::Text> rewardCount;

private:
    std::vector<rt::Handle<ClearCondition>> _listClearConditions;
    rt::EventToken _rewardChanged;
};

}  // namespace Brimlet
