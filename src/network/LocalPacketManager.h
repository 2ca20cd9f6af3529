// The local packet store: a record store in the sub-folder "packet" of the user's folder.
// Nothing is stored in it; the title screen sets its user id and the reconnect resets it.
#pragma once

#include "userdata/LocalManagerBase.h"

namespace Brimlet {

class LocalPacketManager final : public LocalManagerBase<LocalPacketManager> {
public:
    /// Nothing is kept to send.
    void SendAllToServer() {}

protected:
    void SetFolderPath() override { _strSubFolderPath = "packet"; }
};

}  // namespace Brimlet
