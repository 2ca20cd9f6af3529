// The option icons of the houses' tasks, drawn from the options' own boxes as seen from the
// front: "task_{id}_{n}" for option n of a normal task ("task_{id}_0", what a removal takes away),
// "task_{episode}_sp_{slot}" for a special prop (its first option). The choice bar, the task
// list's cards and the rewards show them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HouseData.h"
#include "SpriteArt.h"

namespace contentgen {

/// One icon per option of every task of the houses; `bundleOf` names the bundle a house travels
/// in (empty for plain content), and its icons go with it.
std::vector<SpriteImage> RenderTaskIcons(const std::vector<HouseFile>& houses, const std::function<std::string(const std::string&)>& bundleOf);

}  // namespace contentgen
