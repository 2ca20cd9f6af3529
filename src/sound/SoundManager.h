// The one service through which all sound goes: it loads the lobby's and the puzzle's sound
// templates under itself and switches music, jingles and effects of every loaded template at
// once. It stores no switch; the settings screens store "bgm" and "sfx".
//
// Until a template has loaded, lobby() and game() give a stand-in player with empty lists, so a
// play then is a logged no-op (board tests run without sound templates).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "sound/SoundPlayer.h"

namespace Brimlet {

class SoundManager : public SingletonForGameObject<SoundManager> {
public:
    void BrimAwake() override;

    /// Loads "SoundPlayerLobby" unless it is loaded; `onComplete` (optional) follows the load.
    void CreateLobbySound(std::function<void()> onComplete);
    /// The same for "SoundPlayerGame".
    void CreateGameSound(std::function<void()> onComplete);
    /// Instantiates the template `strName` under the manager unless `player` is set. A load that
    /// gives no player completes with none; a second request while one runs waits for it.
    void CreateSound(const std::string& strName, SoundPlayer* player, std::function<void(SoundPlayer*)> onComplete);

    SoundPlayer& lobby();
    SoundPlayer& game();

    /// The first loaded template's channel; false when none is loaded. Writing sets the channel
    /// of every loaded template, in load order.
    bool bgmMute();
    void SetBgmMute(bool value);
    bool sfxMute();
    void SetSfxMute(bool value);
    bool jingleMute();
    void SetJingleMute(bool value);

    /// Stops the music of every loaded template.
    void StopBGM();

private:
    /// The loaded players that still live, in load order.
    std::vector<SoundPlayer*> Players();
    SoundPlayer& StandIn();

    std::vector<rt::Handle<SoundPlayer>> _listSoundPlayer;
    rt::Handle<SoundPlayer> _lobby, _game;
    rt::Handle<SoundPlayer> standIn_;
    std::map<std::string, std::vector<std::function<void(SoundPlayer*)>>> loading_;
};

/// The click of a common button, from the lobby's sounds.
void PlayButtonClick();
/// The click of a common button, from the level's sounds: the shops and the level's popups play it.
void PlayGameButtonClick();

}  // namespace Brimlet
