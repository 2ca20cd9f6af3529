// What the three balance subjects share: each label counts from the number it shows to the
// balance, with thousands separators.
#pragma once

#include <vector>

#include "runtime/ui/Text.h"
#include "runtime/Object.h"

namespace Brimlet {

using BalanceLabel = rt::Handle<rt::Text>;

/// Counts one label from the number it shows to `balance`; a destroyed label is left alone.
void AnimateBalanceLabel(const BalanceLabel& label, int balance);
/// Counts every label that still exists and shows a text, in the order of attachment.
void AnimateBalanceLabels(const std::vector<BalanceLabel>& labels, int balance);

}  // namespace Brimlet
