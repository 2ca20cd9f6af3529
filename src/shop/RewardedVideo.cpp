/*
 * Asks ADManager for its reward controller and passes the request on; without one it logs and
 * returns, so onWatched is dropped without being called.
 */
#include "shop/RewardedVideo.h"

#include <utility>

#include "foundation/Debug.h"
#include "services/ADManager.h"

namespace Brimlet {

void ShowRewardedVideo(ADConfig::Enum_Reward kind, std::string strCategory, std::function<void()> onWatched) {
    RewardAD* ad = ADManager::Instance().reward();
    if (!ad) {
        Debug::Log("No rewarded video is ready for " + strCategory);
        return;
    }
    ad->ShowAD(kind, std::move(strCategory), std::move(onWatched), nullptr);
}

}  // namespace Brimlet
