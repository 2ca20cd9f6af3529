// The root of a sound template: its three clip lists and the channels built on them when the
// template is created. The switches "bgm" and "sfx" of the player are read once, then.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "sound/BGMPlayer.h"
#include "sound/JinglePlayer.h"
#include "sound/SFXPlayer.h"
#include "sound/SoundPlayerBase.h"

namespace Brimlet {

class SoundPlayer : public rt::Component {
public:
    /// `readSwitches` false leaves every channel on (the manager's stand-in before a load).
    SoundPlayer(AudioClipList bgmClips, AudioClipList jingleClips, AudioClipList sfxClips, bool readSwitches = true);

    /// Creation step: the music, jingle and effect channels, muted as the player's switches say.
    void Awake() override;

    /// The channel; made again when its component has been destroyed.
    BGMPlayer& bgm();
    JinglePlayer& jingle();
    SFXPlayer& sfx();

    void CreateBGM();
    void CreateJingle();
    void CreateSFX();

private:
    std::shared_ptr<const AudioClipList> arrBGM, arrJingle, arrSFX;
    rt::Handle<BGMPlayer> _bgm;
    rt::Handle<JinglePlayer> _jingle;
    rt::Handle<SFXPlayer> _sfx;
    bool readSwitches_;
};

}  // namespace Brimlet
