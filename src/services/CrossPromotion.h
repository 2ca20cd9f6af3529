// The game's cross-promotion client: downloads the banner and the icon of the answer and
// switches on the ways of showing the answer asks for.
#pragma once

#include "services/TF_CrossPromotionBase.h"

namespace Brimlet {

class CrossPromotion : public TF_CrossPromotionBase {
public:
    void ParseResponseData(const CrosspromotionData& data) override;
};

}  // namespace Brimlet
