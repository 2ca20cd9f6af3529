// The effect channel of a template: a given effect value plays at most once per frame (different
// values overlap on one source), and looping effects repeat on a second source.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "sound/SFXPlayerSource.h"
#include "sound/SoundEnums.h"

namespace Brimlet {

class SFXPlayer : public rt::Component {
public:
    /// Creation step: the one-shot source first, then the loop source.
    void Awake() override;

    /// Plays the effect unless it was already started in this frame; the value counts as
    /// started even while muted.
    void Play(int nSFX);
    void Play(E_SFX eSFX) { Play(static_cast<int>(eSFX)); }
    void Play(E_LobbySFX eSFX) { Play(static_cast<int>(eSFX)); }
    void PlayLoop(int nSFX);
    void PlayLoop(E_SFX eSFX) { PlayLoop(static_cast<int>(eSFX)); }
    void PlayLoop(E_LobbySFX eSFX) { PlayLoop(static_cast<int>(eSFX)); }
    void StopLoop(int nSFX);
    void StopLoop(E_SFX eSFX) { StopLoop(static_cast<int>(eSFX)); }
    void StopLoop(E_LobbySFX eSFX) { StopLoop(static_cast<int>(eSFX)); }

    void SetAudioClipList(std::shared_ptr<const AudioClipList> arrAudioClip_);
    bool mute() const;
    void SetMute(bool value);

private:
    rt::Routine PlaySoundCoroutine();

    rt::Handle<SFXPlayerSource> _soundPlayer;
    rt::Handle<SFXPlayerSource> _soundPlayerSource;
    std::vector<int> _listSFXPlaying;
};

}  // namespace Brimlet
