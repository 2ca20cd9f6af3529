// The cross-promotion client's readiness: flags that grow as the offer's answer and pictures
// arrive, and one condition object per way of showing the offer that the answer switched on.
#pragma once

#include <map>
#include <memory>

namespace Brimlet {

enum class CrossPromotionType { LobbyIcon = 0, LifeZero = 1, FailLobby = 2 };

/// Bit flags of the client's state, and the combinations each way of showing needs.
namespace CrossPromotionCondition {
constexpr int None = 0;
constexpr int IsInitialized = 1;
constexpr int LobbyIcon_On = 2;
constexpr int LifeZero_On = 4;
constexpr int FailLobby_On = 8;
constexpr int CP_IconImageReady = 16;
constexpr int CP_BannerImageReady = 32;
constexpr int ShowLobbyIcon = IsInitialized | LobbyIcon_On | CP_IconImageReady;
constexpr int ShowLifeZero = IsInitialized | LifeZero_On | CP_BannerImageReady;
constexpr int ShowFailLobby = IsInitialized | FailLobby_On | CP_BannerImageReady;
}  // namespace CrossPromotionCondition

class ICrossPromotionCondition {
public:
    virtual ~ICrossPromotionCondition() = default;
    virtual bool IsSatisfied(int currentCondition) = 0;
    virtual void UpdateConditionValue(int value) = 0;
    virtual bool CheckAdditionalCondition() = 0;

protected:
    static bool Has(int current, int needed) { return (current & needed) == needed; }
};

class TF_CPLobbyCondition : public ICrossPromotionCondition {
public:
    bool IsSatisfied(int currentCondition) override { return Has(currentCondition, CrossPromotionCondition::ShowLobbyIcon); }
    void UpdateConditionValue(int) override {}
    bool CheckAdditionalCondition() override { return true; }
};

class TF_CPLifeZero : public ICrossPromotionCondition {
public:
    int lifeCount = 0;
    bool IsSatisfied(int currentCondition) override {
        return Has(currentCondition, CrossPromotionCondition::ShowLifeZero) && CheckAdditionalCondition();
    }
    void UpdateConditionValue(int value) override { lifeCount = value; }
    bool CheckAdditionalCondition() override { return lifeCount < 1; }
};

class TF_CPFailLobby : public ICrossPromotionCondition {
public:
    bool isFailedLastLevel = false;
    bool IsSatisfied(int currentCondition) override {
        return Has(currentCondition, CrossPromotionCondition::ShowFailLobby) && CheckAdditionalCondition();
    }
    void UpdateConditionValue(int value) override { isFailedLastLevel = value != 0; }
    /// A failure is offered once.
    bool CheckAdditionalCondition() override {
        isFailedLastLevel = false;
        return true;
    }
};

class TF_CrossPromotionCondition {
public:
    int currentCondition = CrossPromotionCondition::None;
    std::map<CrossPromotionType, std::unique_ptr<ICrossPromotionCondition>> dicCondition;

    /// Adds the type's condition object and sets its switch; other types add nothing.
    void AddCondition(CrossPromotionType type) {
        switch (type) {
            case CrossPromotionType::FailLobby:
                dicCondition[type] = std::make_unique<TF_CPFailLobby>();
                SetConditionValue(CrossPromotionCondition::FailLobby_On);
                break;
            case CrossPromotionType::LifeZero:
                dicCondition[type] = std::make_unique<TF_CPLifeZero>();
                SetConditionValue(CrossPromotionCondition::LifeZero_On);
                break;
            case CrossPromotionType::LobbyIcon:
                dicCondition[type] = std::make_unique<TF_CPLobbyCondition>();
                SetConditionValue(CrossPromotionCondition::LobbyIcon_On);
                break;
        }
    }
    void SetConditionValue(int flag) { currentCondition |= flag; }
    /// False when the type has no condition object.
    bool UpdateAdditionalConditionValue(CrossPromotionType type, int value) {
        ICrossPromotionCondition* condition = GetConditionInterface(type);
        if (!condition) return false;
        condition->UpdateConditionValue(value);
        return true;
    }
    ICrossPromotionCondition* GetConditionInterface(CrossPromotionType type) {
        const auto it = dicCondition.find(type);
        return it == dicCondition.end() ? nullptr : it->second.get();
    }
    /// False when the type has no condition object.
    bool IsReady(CrossPromotionType type) {
        ICrossPromotionCondition* condition = GetConditionInterface(type);
        return condition && condition->IsSatisfied(currentCondition);
    }
};

}  // namespace Brimlet
