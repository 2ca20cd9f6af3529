// What the three faces of a task-list card share: whether the shown episode is the one in
// progress, the way back to it, and the answer to a price above the coins.
#pragma once

#include <functional>
#include <string>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace Brimlet {

class AbstractLobbyTaskScrollItem : public DisplayMonoBehaviour {
public:
    /// The shown episode is the one in progress.
    static bool IsPlayingEpisode();
    /// Goes back to `nEpisode`, reopens the list and then runs `onComplete`.
    void MoveToPlayingEpisode(int nEpisode, std::function<void()> onComplete);
    /// The coins do not cover `nPrice`: the how-to-play popup of normal levels.
    void LackCoin(const std::string& strId, int nPrice);
};

class LobbyTaskScrollItemBase : public AbstractLobbyTaskScrollItem {
public:
    rt::Handle<rt::GameObject> goDoneCheck;

    virtual void SetActiveDoneCheck(bool b) {
        if (goDoneCheck) goDoneCheck->SetActive(b);
    }
};

}  // namespace Brimlet
