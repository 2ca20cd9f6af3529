/*
 * Owns the current mixer and keeps null_ as a second, non-owning view of it, so both must change
 * together.
 */
#include "runtime/audio/AudioSystem.h"

#include "runtime/Engine.h"
#include "runtime/audio/NullMixer.h"

namespace rt {

AudioSystem::AudioSystem(const FrameClock& clock) {
    auto null = std::make_unique<NullMixer>(clock);
    null_ = null.get();
    mixer_ = std::move(null);
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->audio() : nullptr;
}

void AudioSystem::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) return;
    // Gives nullptr for another kind of mixer, so null_ never outlives the mixer it pointed to.
    null_ = dynamic_cast<NullMixer*>(mixer.get());
    mixer_ = std::move(mixer);
}

}  // namespace rt
