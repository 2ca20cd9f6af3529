// The cross-promotion service's client. For now the request is only logged; the offer, its
// conditions and banners come with the cross-promotion itself.
#pragma once

#include <string>

#include "foundation/Debug.h"
#include "foundation/Singleton.h"

namespace Brimlet {

class TF_CrossPromotionBase : public Singleton<TF_CrossPromotionBase> {
public:
    /// Asks `strUrl` for the offer of app `strAppKey` with the command `strCommand`.
    void RequestCrossPromotionInfo(const std::string& strUrl, const std::string& strAppKey, const std::string& strCommand,
                                   const std::string& strPlatform) {
        (void)strUrl;
        Debug::Log("TF_CrossPromotionBase: " + strCommand + " for " + strAppKey + " on " + strPlatform);
    }
};

}  // namespace Brimlet
