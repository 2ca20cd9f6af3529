/*
 * Refuses an episode below 1 or above kContentHouseEpisodes before anything opens; otherwise opens
 * the home view and leaves `error` untouched.
 */
#include "LobbyView.h"

#include "lobby/EpisodeHouse.h"
#include "lobby/LobbyScene.h"

namespace brimlet {

bool LoadLobbyView(rt::Engine& engine, int episode, std::string& error) {
    if (episode < 1 || episode > Brimlet::kContentHouseEpisodes) {
        error = "--lobby shows the episodes 1 to " + std::to_string(Brimlet::kContentHouseEpisodes);
        return false;
    }
    Brimlet::OpenLobbyHomeView(engine, episode);
    return true;
}

}  // namespace brimlet
