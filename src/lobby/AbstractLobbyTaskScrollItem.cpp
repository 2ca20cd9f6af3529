#include "lobby/AbstractLobbyTaskScrollItem.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "userdata/UserData.h"

namespace Brimlet {

bool AbstractLobbyTaskScrollItem::IsPlayingEpisode() {
    UserData& user = UserData::Instance();
    return user.episode == user.commonData().highestEpisode;
}

void AbstractLobbyTaskScrollItem::MoveToPlayingEpisode(int nEpisode, std::function<void()> onComplete) {
    // The lobby cannot change its episode yet: the card is paid where it stands.
    Debug::LogWarning(Format("The task list cannot move to episode {0} yet", nEpisode));
    if (onComplete) onComplete();
}

void AbstractLobbyTaskScrollItem::LackCoin(const std::string& strId, int nPrice) {
    Debug::Log(Format("Not enough coins for {0}: {1}", strId, nPrice));
}

}  // namespace Brimlet
