/*
 * Plays clips through SDL2_mixer, with each entry of channels_ describing the mixing channel of
 * the same index. Start takes an idle channel and returns an id made of that index and the
 * channel's generation; Stop, SetVolume and IsPlaying act only while the generation still matches.
 * A clip without decoded samples occupies an entry too, but is timed by the SDL clock. If the
 * device does not open, the object stays closed: Load then only reads lengths and Start returns an
 * empty id.
 */
#include "runtime/backend/sdl/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSystem.h"

namespace rt {
namespace {

constexpr int kFirstChannels = 32;

// Owns one decoded chunk for as long as a clip holds it. SDL2_mixer halts channels still playing a
// chunk when it is freed.
class ChunkSamples final : public ClipSamples {
public:
    explicit ChunkSamples(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~ChunkSamples() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

// Maps 0..1 to SDL2_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero as well:
// Mix_Volume takes a negative value as a query and would change nothing.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A file that cannot be read leaves the text empty, which counts as no card.
bool HasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    const std::string text((std::istreambuf_iterator<char>(cards)), std::istreambuf_iterator<char>());
    return !text.empty() && text.find("no soundcards") == std::string::npos;
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints a line to the terminal for each device it probes and cannot find; on
// a machine without a card that is only noise before the one warning of our own.
void QuietAlsaWithoutCard() {
    if (HasSoundCard()) return;
    // RTLD_NOLOAD finds the library only if the process already has it; the second call loads it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
    // Kept loaded: the handler must stay installed in the library the audio layer opens.
}

}  // namespace

SdlMixer::SdlMixer() {
    QuietAlsaWithoutCard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = Mix_GetError();
        // The destructor does nothing unless open_ is set, so a failed open must release the audio
        // subsystem here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // Load needs the format the mixer really runs at to turn bytes into seconds. With 16-bit
    // stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&frequency_, &format, &channels);
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Load(const std::filesystem::path& file, std::shared_ptr<ClipSamples>& samples, float& seconds) {
    if (!open_) return ReadSoundFileLength(file, seconds);
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        LogError("cannot decode the sound " + file.string() + ": " + Mix_GetError());
        return false;
    }
    samples = std::make_shared<ChunkSamples>(chunk);
    // The loaded chunk is already in the output format, so its size gives its length: 176400 bytes
    // at 4 bytes per frame and 44100 Hz last 1 second.
    seconds = bytesPerFrame_ > 0 && frequency_ > 0
                  ? static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_)
                  : 0.0f;
    return true;
}

bool SdlMixer::Owns(VoiceId voice) const {
    return voice && voice.index < channels_.size() && channels_[voice.index].generation == voice.generation;
}

int SdlMixer::FreeChannel() {
    const uint64_t now = SDL_GetTicks64();
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        // SDL2_mixer knows nothing of silent voices, so Mix_Playing alone would report their
        // channels as free.
        const bool silentBusy = !c.chunk && !c.silentStopped && (c.silentLoop || now < c.silentEndMs);
        if (!Mix_Playing(static_cast<int>(i)) && !silentBusy) return static_cast<int>(i);
    }
    // All busy: double the channels rather than cut a sound short.
    const size_t first = channels_.size();
    // Growing from 32 to 64 returns index 32, the first new channel; if the mixer grants no more,
    // the result is -1.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
    return channels_.size() > first ? static_cast<int>(first) : -1;
}

VoiceId SdlMixer::Start(const AudioClip& clip, float volume, const VoiceInfo& info) {
    if (!open_) return {};
    const int ch = FreeChannel();
    if (ch < 0) {
        LogWarning("no free sound channel for " + info.clip);
        return {};
    }
    Channel& c = channels_[static_cast<size_t>(ch)];
    // Ids given out earlier for this channel stop matching, so a finished voice's id cannot
    // control the new one.
    ++c.generation;
    const auto* samples = dynamic_cast<const ChunkSamples*>(clip.samples());
    c.chunk = samples ? samples->chunk() : nullptr;
    if (c.chunk) {
        // Set before playback, so that the sound does not begin at the volume of the channel's
        // last voice.
        Mix_Volume(ch, MixVolume(volume));
        if (Mix_PlayChannel(ch, samples->chunk(), info.loop ? -1 : 0) < 0) {
            LogWarning("cannot play " + info.clip + ": " + Mix_GetError());
            return {};
        }
    } else {
        c.silentLoop = info.loop;
        c.silentStopped = false;
        // A clip of 1.5 seconds ends 1500 ms from now; a looping one ignores this time.
        c.silentEndMs = SDL_GetTicks64() + static_cast<uint64_t>(std::llround(clip.length() * 1000.0));
    }
    return VoiceId{static_cast<uint32_t>(ch), c.generation};
}

void SdlMixer::Stop(VoiceId voice) {
    if (!Owns(voice)) return;
    Channel& c = channels_[voice.index];
    if (c.chunk) Mix_HaltChannel(static_cast<int>(voice.index));
    // Frees the entry of a silent voice for FreeChannel, even a looping one that has no end time.
    c.silentStopped = true;
    ++c.generation;  // the id names nothing from now on
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    if (Owns(voice) && channels_[voice.index].chunk) Mix_Volume(static_cast<int>(voice.index), MixVolume(volume));
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    if (!Owns(voice)) return false;
    const Channel& c = channels_[voice.index];
    if (!c.chunk) return !c.silentStopped && (c.silentLoop || SDL_GetTicks64() < c.silentEndMs);
    const int ch = static_cast<int>(voice.index);
    return Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk;
}

bool InstallSdlMixer(Engine& engine) {
    auto mixer = std::make_unique<SdlMixer>();
    if (!mixer->ok()) {
        LogWarning("no sound device (" + mixer->error() + "); playing silently");
        return false;
    }
    engine.audio().SetMixer(std::move(mixer));
    return true;
}

}  // namespace rt
