#include "userdata/BalanceLabel.h"

#include "foundation/Utility.h"

namespace Brimlet {

void AnimateBalanceLabel(const BalanceLabel& label, int balance) {
    if (!label) return;
    Utility::AnimateNumber(label, Utility::GetOnlyNumberAtString(label->text()), balance, true, {}, 0.0f);
}

void AnimateBalanceLabels(const std::vector<BalanceLabel>& labels, int balance) {
    // A copy: a label's count may attach or detach labels of the same subject.
    for (const BalanceLabel& label : std::vector<BalanceLabel>(labels))
        // A label whose text was never set has nothing to count from.
        if (label && !label->text().empty()) AnimateBalanceLabel(label, balance);
}

}  // namespace Brimlet
