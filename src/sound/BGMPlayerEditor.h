// The music channel's engine: one looping source that fades a track in from silence and out to
// silence in ticks of 0.1 seconds and 0.1 volume. A track change fades the playing one out, then
// the next one in. Muting stops the source at once; unmuting fades the last requested track in.
#pragma once

#include "runtime/Routine.h"
#include "sound/SoundPlayerBase.h"

namespace Brimlet {

class BGMPlayerEditor : public SoundPlayerEditorBase {
public:
    void BrimletAwake() override;
    /// Records the track; -1 is none and leaves what plays. A track requested while muted plays
    /// when the channel is unmuted.
    void Play(int eBGM_) override;
    /// Forgets the track and fades the music out.
    void Stop() override;
    void SetMute(bool value) override;

private:
    rt::Routine PlaySoundFadeIn();
    rt::Routine PlaySoundFadeOut();

    static constexpr float _FADE_TICK_TIME = 0.1f;

    int _nBGMNowPlay = -1;
    bool _bAudioClipFading = false;
    std::shared_ptr<const rt::AudioClip> _clipNextBgm;
};

}  // namespace Brimlet
