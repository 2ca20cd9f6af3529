// Bases of the sound channels that own a clip list. A channel addresses its clips by the integer
// value of an enumeration member; a value outside the list is logged once and plays nothing.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"

namespace Brimlet {

/// A template's clips, entry i the clip of the member with value i; an entry may be empty.
using AudioClipList = std::vector<std::shared_ptr<const rt::AudioClip>>;

class SoundPlayerBase : public rt::Component {
public:
    /// Creation step: the virtual set-up below.
    void Awake() final { BrimletAwake(); }

    virtual void Play(int n);
    virtual void BrimletAwake();
    /// Logs that it was called on a channel without a stop of its own.
    virtual void Stop();
    virtual bool mute() const { return _bMute; }
    virtual void SetMute(bool value) { _bMute = value; }

    /// Shares the template's list itself, not a copy.
    void SetAudioClipList(std::shared_ptr<const AudioClipList> arrAudioClip_) { _arrAudioClip = std::move(arrAudioClip_); }

protected:
    /// Whether `n` indexes the list; otherwise logs once per value.
    bool InList(int n);
    /// The clip at `n`, empty for an empty entry or a value outside the list.
    std::shared_ptr<const rt::AudioClip> ClipAt(int n);

    std::shared_ptr<const AudioClipList> _arrAudioClip;
    bool _bMute = false;

private:
    std::set<int> reported_;
};

/// A channel that plays through one audio source of its own.
class SoundPlayerEditorBase : public SoundPlayerBase {
public:
    /// Adds the source to this object: loop as given, play-on-awake off, the given volume.
    void SetAudioSource(bool bLoop_, float nVol_);
    void Stop() override;
    /// The flag and the source's mute, which also silences what the source is playing.
    void SetMute(bool value) override;

protected:
    rt::Handle<rt::AudioSource> _audioSource;
};

}  // namespace Brimlet
