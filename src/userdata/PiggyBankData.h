// The piggy bank: it fills with jewels as levels are cleared and is bought in three successive
// steps. The progress is kept as JSON in the preference "piggy_data_path".
#pragma once

#include <string>
#include <vector>

#include "userdata/IData.h"

namespace Brimlet {

struct PiggyBankSpec {
    bool isEnabled = false;
    /// Purchases before the next step.
    int purchasableCount = 0;
    int maxJewel = 0;
    int jewelsPerLevelClear = 0;
    std::string productID;
    int saleRate = 0;
};

class PiggyBankSpecContainer {
public:
    PiggyBankSpecContainer();
    /// The step's spec; an empty one (not enabled) past the last step.
    PiggyBankSpec GetSpec(int stepIndex) const;
    int SpecCount() const { return static_cast<int>(piggyBankSpecs.size()); }
    int GetPiggyBankEnableLevel() const { return enableLevel; }
    void UpdateEnableState(const std::vector<bool>& enabled);

    std::vector<PiggyBankSpec> piggyBankSpecs;
    int enableLevel = 12;
};

class PiggyBankCurrentInfo {
public:
    void SetMaxStep(int n) { _maxStep = n; }
    void PurchaseSuccess();
    /// To the next step with nothing collected; true while a step is left.
    bool MoveNextStep();
    bool IsExistNextStep(int step) const { return step < _maxStep; }

    int currentStep = 0;
    int currentCollectedJewel = 0;
    int currentPurchaseCount = 0;

private:
    int _maxStep = 0;
};

class PiggyBankData : public IData {
public:
    /// Reads the preference (all zero without one) and moves past a disabled step.
    void InitPiggyBankData();

    bool IsEnabled(int currentLevel) const;
    bool IsEnabled() const { return CurrentSpec().isEnabled; }
    PiggyBankSpec CurrentSpec() const { return _piggyBankSpecContainer.GetSpec(_currentInfo.currentStep); }
    PiggyBankSpec GetCurrentPiggyBankSpec() const { return CurrentSpec(); }
    int GetCurrentCollectedJewels() const { return _currentInfo.currentCollectedJewel; }
    std::string GetCurrentProductID() const { return CurrentSpec().productID; }
    int GetSaleRate() const { return CurrentSpec().saleRate; }
    const PiggyBankCurrentInfo& currentInfo() const { return _currentInfo; }

    void CallAfterLevelClear();
    void CallAfterPurchaseSuccess();
    void MoveNextStepIfPossible();
    /// Some step from `step` on is enabled.
    bool IsPossibleToMoveNextStep(int step) const;
    void CheckInitialState();
    void SetDataFromServer(bool isStep1On, bool isStep2On, bool isStep3On);
    /// Writes the progress to the preference and flushes the preference file; the player's own
    /// bank is written with all the other records, as one step.
    void Save() override;
    void Stage(RecordJournal& journal) override;

private:
    PiggyBankCurrentInfo _currentInfo;
    PiggyBankSpecContainer _piggyBankSpecContainer;
};

}  // namespace Brimlet
