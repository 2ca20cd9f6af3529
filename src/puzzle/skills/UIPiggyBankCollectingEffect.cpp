#include "puzzle/skills/UIPiggyBankCollectingEffect.h"

void UIPiggyBankCollectingEffect::Show(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}
