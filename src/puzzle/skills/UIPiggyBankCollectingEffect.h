// The piggy bank's collecting effect on the puzzle interface at the end of a won level.
#pragma once

#include <functional>

#include "runtime/Component.h"

class UIPiggyBankCollectingEffect : public rt::Component {
public:
    /// Runs the effect, then `onComplete`. For now the effect ends at once.
    void Show(std::function<void()> onComplete);
};
