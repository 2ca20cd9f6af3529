/*
 * Checks clip numbers against the shared list for the sound channels, and drives the one audio
 * source of the editor base. ClipAt goes through InList, so a value outside the list is reported
 * there and comes back as an empty clip.
 */
#include "sound/SoundPlayerBase.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"

namespace Brimlet {

void SoundPlayerBase::Play(int) {}

void SoundPlayerBase::BrimletAwake() { _bMute = false; }

void SoundPlayerBase::Stop() { Debug::LogError("Stop()을 _dummy에서 호출했습니다."); }

bool SoundPlayerBase::InList(int n) {
    // A channel that was given no list counts as having zero clips, so InList answers false for
    // any n.
    const size_t count = _arrAudioClip ? _arrAudioClip->size() : 0;
    if (n >= 0 && static_cast<size_t>(n) < count) return true;
    // Board code plays sounds every step; one line per value is enough to find the caller.
    if (reported_.insert(n).second)
        Debug::LogWarning(Format("sound {0} is outside the {1} clips of '{2}'; nothing plays", n, count, gameObject()->name()));
    return false;
}

std::shared_ptr<const rt::AudioClip> SoundPlayerBase::ClipAt(int n) {
    return InList(n) ? (*_arrAudioClip)[static_cast<size_t>(n)] : nullptr;
}

void SoundPlayerEditorBase::SetAudioSource(bool bLoop_, float nVol_) {
    rt::AudioSource* source = gameObject()->AddComponent<rt::AudioSource>();
    source->SetLoop(bLoop_);
    source->SetPlayOnAwake(false);
    source->SetVolume(nVol_);
    _audioSource = source;
}

void SoundPlayerEditorBase::Stop() {
    if (_audioSource) _audioSource->Stop();
}

void SoundPlayerEditorBase::SetMute(bool value) {
    _bMute = value;
    // Before SetAudioSource has run there is no source, and only the flag changes.
    if (_audioSource) _audioSource->SetMute(value);
}

}  // namespace Brimlet
