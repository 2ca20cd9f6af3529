// Sounds synthesized from recipes (content/sound/*.snd): each sound is a sum of voices with
// envelopes, mixed to 16-bit mono WAV at kSampleRate.
//   sound NAME length=SECONDS [volume=V]
//   tone   wave=sine|square|triangle|saw freq=HZ|note=C5 [to=HZ|tonote=G5] [vibrato=DEPTH,RATE]
//   noise  [smooth=0..0.99]                   white noise, smoothed towards low tones
//   chord  notes=C4,E4,G4 [wave=]             one tone per note
//   melody notes=C5:0.25,R:0.25,E5:0.5 [wave=] notes one after another, R a rest
// Every voice takes start=, length= (default: to the sound's end), volume=, attack=, release=
// and decay= (an exponential fall per second).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Recipe.h"

namespace contentgen {

constexpr int kSampleRate = 22050;

struct SoundClip {
    std::string name;
    std::string where;
    std::vector<int16_t> samples;
};

std::vector<SoundClip> SynthesizeSounds(const std::vector<Statement>& statements);
std::vector<uint8_t> EncodeWav(const SoundClip& clip);

}  // namespace contentgen
