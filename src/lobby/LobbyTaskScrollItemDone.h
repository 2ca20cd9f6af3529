// The card of a finished episode: pay its price to move on to the next episode, or "coming
// soon" at the last one.
#pragma once

#include <string>

#include "lobby/AbstractLobbyTaskScrollItem.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

class LobbyTaskScrollItemDone : public AbstractLobbyTaskScrollItem {
public:
    rt::Handle<rt::Button> buttonGo;
    rt::Handle<rt::GameObject> goPrice;
    rt::Handle<rt::Text> textPrice;
    rt::Handle<rt::Transform> transCoinIcon;
    rt::Handle<rt::GameObject> goComingSoon;
    int nPrice = 0;
    std::string strEpisode;

    void BrimAwake() override;
    void Show() override;
    void OnClickGo();
    void ExecuteTask();
    /// The episode in progress is the last: the server's MAX_STAGE, never past the episodes the
    /// tables hold.
    static bool IsLastEpisode();
};

}  // namespace Brimlet
