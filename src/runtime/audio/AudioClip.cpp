/*
 * Builds clips and works out how long a sound file lasts from its bytes. Loading goes through the
 * running engine's mixer, which fills in both samples and length. The length reader needs no
 * engine: it reads the whole file, tries it as WAV and then as Ogg Vorbis.
 */
#include "runtime/audio/AudioClip.h"

#include <cstring>
#include <vector>

#include "runtime/FileRead.h"
#include "runtime/Log.h"
#include "runtime/audio/AudioSystem.h"

namespace rt {
namespace {

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Walks the RIFF chunks from offset 12. The "fmt " chunk must come before "data", since the length
// is data bytes divided by the byte rate: 352800 bytes at 176400 bytes per second give 2 seconds.
bool WavLength(const std::vector<unsigned char>& b, float& seconds) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) byteRate = Le32(body + 8);
        if (std::memcmp(&b[at], "data", 4) == 0) {
            if (byteRate == 0) return false;
            // A data chunk may claim more bytes than the file holds, so only those present count.
            const size_t available = b.size() - (at + 8);
            seconds = static_cast<float>(static_cast<double>(std::min<size_t>(size, available)) / byteRate);
            return true;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return false;
}

bool OggLength(const std::vector<unsigned char>& b, float& seconds) {
    if (b.size() < 64 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    static const unsigned char kIdentification[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    // The identification header sits in the first page, so only the first 256 bytes are searched.
    auto id = std::search(b.begin(), b.begin() + std::min<size_t>(b.size(), 256), std::begin(kIdentification),
                          std::end(kIdentification));
    const size_t at = static_cast<size_t>(id - b.begin());
    if (at + 16 > b.size()) return false;
    // Seven signature bytes, four of version and one of channels put the rate at offset 12.
    const uint32_t rate = Le32(&b[at + 12]);  // after the version and the channel count
    if (rate == 0) return false;
    // The last page's granule position counts the samples of the whole stream.
    for (size_t p = b.size() - 27; p-- > 0;)
        if (std::memcmp(&b[p], "OggS", 4) == 0) {
            uint64_t granule = 0;
            // The granule is little-endian, so the bytes are taken from the highest down.
            for (int k = 7; k >= 0; --k) granule = granule << 8 | b[p + 6 + static_cast<size_t>(k)];
            seconds = static_cast<float>(static_cast<double>(granule) / rate);
            return true;
        }
    return false;
}

}  // namespace

// A negative or NaN length fails the comparison and becomes 0.
AudioClip::AudioClip(std::string name, float seconds, std::shared_ptr<ClipSamples> samples)
    : name_(std::move(name)), seconds_(seconds > 0 ? seconds : 0), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        LogError("no running engine to load the sound " + file.string());
        return nullptr;
    }
    std::shared_ptr<ClipSamples> samples;
    float seconds = 0;
    if (!audio->mixer().Load(file, samples, seconds)) {
        LogError("cannot read the sound " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), seconds, std::move(samples));
}

bool ReadSoundFileLength(const std::filesystem::path& file, float& seconds) {
    std::string text, error;
    if (!ReadWholeFile(file, text, error)) return false;
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    return WavLength(bytes, seconds) || OggLength(bytes, seconds);
}

}  // namespace rt
