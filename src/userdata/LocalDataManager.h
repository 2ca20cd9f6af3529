// The player's record store: the sub-folder "data" of the user's folder.
#pragma once

#include "userdata/LocalManagerBase.h"

namespace Brimlet {

class LocalDataManager final : public LocalManagerBase<LocalDataManager> {
protected:
    void SetFolderPath() override { _strSubFolderPath = "data"; }
};

}  // namespace Brimlet
