// The templates of the shops, the goods bar, the goods catalogue and the reward popup.
#pragma once

namespace rt {
class AssetLoader;
}

namespace Brimlet {

void RegisterShopTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
