// The jingle channel of a template: each jingle plays on the first idle source of a pool that
// grows while every source is busy. Its mute only holds new jingles back; those playing go on.
#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/audio/AudioSource.h"
#include "sound/SoundEnums.h"
#include "sound/SoundPlayerBase.h"

namespace Brimlet {

class JinglePlayer : public SoundPlayerBase {
public:
    void BrimletAwake() override;
    void Play(E_Jingle eJingle) { Play(static_cast<int>(eJingle)); }
    void Play(E_LobbyJingle eJingle) { Play(static_cast<int>(eJingle)); }
    void Play(int nJingle) override;
    /// The first idle source of the pool; a new one when every source plays.
    rt::AudioSource* GetAudioSourceFromPool();
    /// Stops the first source playing the jingle's clip; others playing it go on.
    void Stop(E_Jingle eJingle_);
    using SoundPlayerBase::Stop;

private:
    std::vector<rt::Handle<rt::AudioSource>> _listAudioSource;
};

}  // namespace Brimlet
