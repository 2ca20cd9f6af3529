// The ad controllers' entry point. For now only the set-up, which completes at once; the
// rewarded and interstitial controllers come with the ads.
#pragma once

#include <functional>
#include <utility>

namespace Brimlet {

class ADManager {
public:
    /// Sets the ad network up, then `onComplete`.
    static void Initialize(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};

}  // namespace Brimlet
