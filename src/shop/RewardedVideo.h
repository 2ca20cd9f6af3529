// The rewarded video of a reward screen, asked of the ad controller with nothing to run when no
// video is ready.
#pragma once

#include <functional>
#include <string>

#include "userdata/ADConfig.h"

namespace Brimlet {

/// Shows a video of `kind`; `onWatched` runs once it has been watched. Before the ads have
/// started nothing shows (logged) and the screen stays as it is.
void ShowRewardedVideo(ADConfig::Enum_Reward kind, std::string strCategory, std::function<void()> onWatched);

}  // namespace Brimlet
