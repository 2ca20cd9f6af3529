/*
 * Tracks a position in a fixed table of three steps, together with the jewels collected and
 * purchases made at that position. Level clears fill the current step up to its cap; enough
 * purchases, or a step switched off, move the position forward. Every move goes through
 * MoveNextStepIfPossible, and once no step is left GetSpec's empty spec makes the bank read as
 * disabled. InitPiggyBankData has to run before the progress is used or saved.
 */
#include "userdata/PiggyBankData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "platform/Json.h"
#include "runtime/PlayerPrefs.h"
#include "userdata/ClampToInt.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordJournal.h"

namespace Brimlet {

PiggyBankSpecContainer::PiggyBankSpecContainer()
    : piggyBankSpecs{{true, 1, 550, 35, "lw_piggy_bank_499", 18},
                     {true, 1, 1200, 70, "lw_piggy_bank_999", 25},
                     {true, 9999, 1600, 80, "lw_piggy_bank_1399", 21}} {}

PiggyBankSpec PiggyBankSpecContainer::GetSpec(int stepIndex) const {
    if (stepIndex < 0 || stepIndex >= SpecCount()) return {};
    return piggyBankSpecs[static_cast<size_t>(stepIndex)];
}

// Flags pair with steps by index; steps beyond a shorter list keep their present state.
void PiggyBankSpecContainer::UpdateEnableState(const std::vector<bool>& enabled) {
    for (size_t i = 0; i < piggyBankSpecs.size() && i < enabled.size(); ++i) piggyBankSpecs[i].isEnabled = enabled[i];
}

void PiggyBankCurrentInfo::PurchaseSuccess() {
    currentCollectedJewel = 0;
    ++currentPurchaseCount;
}

bool PiggyBankCurrentInfo::MoveNextStep() {
    currentCollectedJewel = 0;
    currentPurchaseCount = 0;
    ++currentStep;
    return currentStep < _maxStep;
}

// The reset also zeroes the step limit, so SetMaxStep has to follow it. CheckInitialState comes
// last because it judges the step just loaded.
void PiggyBankData::InitPiggyBankData() {
    _currentInfo = {};
    const std::string text = PlayerPrefsManager::GetString(PlayerPrefsManager::PIGGY_DATA_PATH);
    platform::Json j;
    if (!text.empty()) {
        if (platform::ParseJson(text, j, "piggy_data_path") && j.is_object()) {
            _currentInfo.currentStep = ClampToInt(platform::JsonInt(j, "currentStep", 0));
            _currentInfo.currentCollectedJewel = ClampToInt(platform::JsonInt(j, "currentCollectedJewel", 0));
            _currentInfo.currentPurchaseCount = ClampToInt(platform::JsonInt(j, "currentPurchaseCount", 0));
        } else {
            Debug::LogError("The piggy bank's progress cannot be read; it starts from the first step");
        }
    }
    _currentInfo.SetMaxStep(_piggyBankSpecContainer.SpecCount());
    CheckInitialState();
}

bool PiggyBankData::IsEnabled(int currentLevel) const {
    return currentLevel >= _piggyBankSpecContainer.GetPiggyBankEnableLevel() && IsEnabled();
}

void PiggyBankData::CheckInitialState() {
    if (!IsEnabled()) MoveNextStepIfPossible();
}

// The given step itself counts, and a negative one searches from step 0.
bool PiggyBankData::IsPossibleToMoveNextStep(int step) const {
    for (int i = std::max(0, step); i < _piggyBankSpecContainer.SpecCount(); ++i) {
        if (_piggyBankSpecContainer.GetSpec(i).isEnabled) return true;
    }
    return false;
}

// Skips disabled steps: from step 0 with step 1 off and step 2 on, it passes 1 and stops at 2.
// Leaving step 2 gives step 3, past the table, where the search finds nothing and the loop ends.
// When no step from the current one on is enabled, nothing changes and the progress is kept.
void PiggyBankData::MoveNextStepIfPossible() {
    while (IsPossibleToMoveNextStep(_currentInfo.currentStep)) {
        _currentInfo.currentCollectedJewel = 0;
        _currentInfo.currentPurchaseCount = 0;
        if (_currentInfo.currentStep >= _piggyBankSpecContainer.SpecCount()) break;
        ++_currentInfo.currentStep;
        if (IsEnabled()) break;
    }
}

void PiggyBankData::CallAfterLevelClear() {
    const PiggyBankSpec spec = CurrentSpec();
    // The sum is made in 64 bits, so it cannot overflow before the cap applies. In the first step
    // 525 + 35 = 560 is stored as 550. Past the last step the empty spec's cap of 0 leaves 0.
    _currentInfo.currentCollectedJewel =
        ClampToInt(std::min<int64_t>(int64_t{_currentInfo.currentCollectedJewel} + spec.jewelsPerLevelClear, spec.maxJewel));
}

// The purchase is counted before the comparison, so a step with a purchasableCount of 1 is left on
// its first purchase.
void PiggyBankData::CallAfterPurchaseSuccess() {
    _currentInfo.PurchaseSuccess();
    if (_currentInfo.currentPurchaseCount >= CurrentSpec().purchasableCount) MoveNextStepIfPossible();
}

// A current step that is now off is left at once; switching it on again later does not bring the
// bank back to it, as steps only move forward.
void PiggyBankData::SetDataFromServer(bool isStep1On, bool isStep2On, bool isStep3On) {
    _piggyBankSpecContainer.UpdateEnableState({isStep1On, isStep2On, isStep3On});
    if (_piggyBankSpecContainer.SpecCount() != 3) Debug::LogError("piggy bank spec count is different");
    CheckInitialState();
}

void PiggyBankData::Save() {
    if (detail::SaveWithAllRecords(*this)) return;
    RecordJournal unused;
    Stage(unused);
    rt::PlayerPrefs::Save();
}

// The journal is not needed here: the progress lives in a preference that RecordJournal::TakePrefs
// collects itself.
void PiggyBankData::Stage(RecordJournal&) {
    platform::Json j;
    j["currentStep"] = _currentInfo.currentStep;
    j["currentCollectedJewel"] = _currentInfo.currentCollectedJewel;
    j["currentPurchaseCount"] = _currentInfo.currentPurchaseCount;
    PlayerPrefsManager::SetString(PlayerPrefsManager::PIGGY_DATA_PATH, platform::DumpJson(j));
}

}  // namespace Brimlet
