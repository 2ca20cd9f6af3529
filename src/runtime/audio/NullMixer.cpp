/*
 * Simulates voices without sound by comparing each start time and length with the engine's
 * unscaled clock. Voices live in reusable slots, and an id pairs a slot with its generation, so an
 * id from an earlier use of the slot finds nothing.
 */
#include "runtime/audio/NullMixer.h"

#include "runtime/audio/AudioClip.h"

namespace rt {

bool NullMixer::Load(const std::filesystem::path& file, std::shared_ptr<ClipSamples>& samples, float& seconds) {
    samples = nullptr;
    return ReadSoundFileLength(file, seconds);
}

const NullMixer::Voice* NullMixer::Find(VoiceId id) const {
    if (!id || id.index >= voices_.size()) return nullptr;
    const Voice& v = voices_[id.index];
    return v.used && v.generation == id.generation ? &v : nullptr;
}

// A one-time voice ends exactly at start plus length: one second started at 5 s no longer runs at
// 6 s. A clip of length 0 never counts as running unless it loops.
bool NullMixer::Running(const Voice& v) const {
    return v.used && !v.stopped && (v.info.loop || clock_.unscaledNs < v.startNs + v.lengthNs);
}

VoiceId NullMixer::Start(const AudioClip& clip, float volume, const VoiceInfo& info) {
    // Reuse the slot of a voice that has ended, so long runs do not grow the table.
    uint32_t index = 0;
    while (index < voices_.size() && Running(voices_[index])) ++index;
    if (index == voices_.size()) voices_.emplace_back();
    Voice& v = voices_[index];
    // The first voice in slot 0 gets generation 1; the next one there gets 2, which makes the
    // first id stale.
    if (v.used) ++v.generation;
    v.used = true;
    v.stopped = false;
    v.startNs = clock_.unscaledNs;
    v.lengthNs = SecondsToNs(clip.length());
    v.volume = volume;
    v.info = info;
    plays_.push_back(Play{clock_.frame, clock_.unscaledNs, info, volume});
    return VoiceId{index, v.generation};
}

void NullMixer::Stop(VoiceId voice) {
    if (const Voice* v = Find(voice)) const_cast<Voice*>(v)->stopped = true;
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    if (const Voice* v = Find(voice)) const_cast<Voice*>(v)->volume = volume;
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Running(*v);
}

std::vector<VoiceInfo> NullMixer::Audible() const {
    std::vector<VoiceInfo> out;
    for (const Voice& v : voices_)
        if (Running(v) && v.volume > 0) out.push_back(v.info);
    return out;
}

float NullMixer::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Running(*v) ? v->volume : -1;
}

}  // namespace rt
