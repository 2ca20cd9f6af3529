// The root of the player's data in memory.
#pragma once

#include "foundation/Singleton.h"
#include "userdata/CommonData.h"

namespace Brimlet {

class UserData : public Singleton<UserData> {
public:
    CommonData& commonData() { return _commonData; }

private:
    CommonData _commonData;
};

}  // namespace Brimlet
