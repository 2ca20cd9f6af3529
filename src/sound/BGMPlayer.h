// The music channel of a template: the front of its BGMPlayerEditor, with the pause and resume
// of the music of every template.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "sound/SoundEnums.h"
#include "sound/SoundPlayerBase.h"

namespace Brimlet {

class BGMPlayer : public rt::Component {
public:
    /// Creation step: adds the music engine to this object.
    void Awake() override;

    void Play(E_BGM eBGM);
    void Play(E_LobbyBGM eBGM);
    void Stop();
    bool mute() const;
    void SetMute(bool value);
    void SetAudioClipList(std::shared_ptr<const AudioClipList> arrAudioClip_);

    /// Mutes the music of every template unless this channel was muted already.
    void Pause();
    /// Unmutes the music of every template unless this channel was muted before Pause.
    void Resume();

private:
    rt::Handle<SoundPlayerBase> _soundPlayer;
    bool _bBgmMute = false;
};

}  // namespace Brimlet
