/*
 * Synthesizes sound clips from recipe statements and encodes them as WAV bytes. SynthesizeSounds
 * gathers the voices that follow a 'sound' and renders them once the next 'sound' or the end of
 * the input is reached. AddVoice reads the arguments of a voice and adds its samples to the Mixer
 * shared by that sound. Mixer::Finish then scales the sum down if needed and converts it to 16
 * bits. Noise is seeded from the sound's name and the voice's position, so equal input gives an
 * equal sequence.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace contentgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// In seconds; it also bounds the size of the mixing buffer.
constexpr float kMaxLength = 30;

enum class Wave { Sine, Square, Triangle, Saw };

// The loudness of a voice over time. Times are in seconds, and decay is a rate per second, with 0
// switching it off.
struct Envelope {
    double start = 0, length = 0, volume = 0.5, attack = 0.005, release = 0.02, decay = 0;

    // 't' counts from the start of the voice, not of the sound. The factors multiply, so attack
    // and release may overlap in a short voice. With volume 0.5 and attack 0.005, t = 0.0025 gives
    // 0.25.
    double At(double t) const {
        if (t < 0 || t >= length) return 0;
        double g = volume;
        if (attack > 0 && t < attack) g *= t / attack;
        if (release > 0 && t > length - release) g *= (length - t) / release;
        if (decay > 0) g *= std::exp(-decay * t);
        return g;
    }
};

// The phase is counted in cycles, and just its fraction matters. Square and saw have lower peaks
// than sine and triangle.
double Oscillate(Wave wave, double phase) {
    const double f = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * f);
        case Wave::Square: return f < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle: return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
        case Wave::Saw: return (2 * f - 1) * 0.7;
    }
    return 0;
}

/// "A4" is 440 Hz; sharps with '#', flats with 'b'.
double NoteFrequency(const Statement& s, const std::string& note) {
    static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') s.Fail("'" + note + "' is not a note such as C4 or F#5");
    int semitone = kOffsets[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    // The length is tested before note[i] is read, so "F#" without an octave stops here instead of
    // reading past its end.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') s.Fail("'" + note + "' is not a note such as C4 or F#5");
    // Numbers semitones so that A4 is 12 * 5 + 9 = 69 and C4 is 60. F#5 is 78, nine semitones
    // above A4, about 740 Hz.
    const int midi = 12 * (note[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

class Mixer {
public:
    // The buffer holds doubles, so overlapping voices may sum beyond 1 until Finish scales them.
    explicit Mixer(double length) : buffer_(static_cast<size_t>(std::ceil(length * kSampleRate)), 0.0) {}

    void AddTone(Wave wave, double from, double to, double vibDepth, double vibRate, const Envelope& env) {
        double phase = 0;
        ForEach(env, [&](double t, double gain) {
            const double k = env.length > 0 ? t / env.length : 0;
            // Glides by equal ratios: from 220 to 880 Hz the halfway point is 440. Both ends must
            // be above 0.
            double freq = from * std::pow(to / from, k);
            if (vibDepth > 0) freq *= 1 + vibDepth * std::sin(2 * kPi * vibRate * t);
            // The phase is summed sample by sample, so the wave stays continuous while the
            // frequency changes; computing it as freq * t would make it jump.
            phase += freq / kSampleRate;
            return gain * Oscillate(wave, phase);
        });
    }
    void AddNoise(double smooth, const Envelope& env, uint32_t seed) {
        uint32_t state = seed ? seed : 1;
        double last = 0;
        ForEach(env, [&](double, double gain) {
            state = state * 1664525u + 1013904223u;  // fixed generator: the same file every build
            // The upper 24 bits give a value from -1 up to but not including 1.
            const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
            // A running average: a larger 'smooth' follows the new value less and dulls the noise.
            // The factor in the next line raises the level that averaging lowers.
            last = last * smooth + white * (1 - smooth);
            return gain * last * (1 + 2 * smooth);
        });
    }
    std::vector<int16_t> Finish(double volume) const {
        double peak = 0;
        for (double v : buffer_) peak = std::max(peak, std::abs(v));
        // Loud mixes are scaled to a peak of 0.95, quiet ones are not raised: peak 2 at volume 1
        // gives 0.475. Silence takes the volume branch, so there is no division by zero.
        const double scale = peak * volume > 0.95 ? 0.95 / peak : volume;
        std::vector<int16_t> out;
        out.reserve(buffer_.size());
        for (double v : buffer_) out.push_back(static_cast<int16_t>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767)));
        return out;
    }

private:
    template <class F>
    void ForEach(const Envelope& env, F sample) {
        const size_t first = static_cast<size_t>(std::lround(env.start * kSampleRate));
        const size_t count = static_cast<size_t>(std::lround(env.length * kSampleRate));
        // A voice that runs past the end of the sound is cut off there. Samples are visited in
        // order, which the running phase and noise state of the callers depend on.
        for (size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            buffer_[first + i] += sample(t, env.At(t));
        }
    }
    std::vector<double> buffer_;
};

Wave ReadWave(Args& a) {
    const std::string w = a.Text("wave", "sine");
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    a.statement().Fail("wave=" + w + " must be sine, square, triangle or saw");
}

Envelope ReadEnvelope(Args& a, double soundLength) {
    Envelope e;
    e.start = a.Number("start", 0);
    // Defaults to the rest of the sound after 'start', so a start at or beyond the sound's end
    // gives no positive length and is refused below.
    e.length = a.Number("length", static_cast<float>(soundLength - e.start));
    e.volume = a.Number("volume", 0.5f);
    e.attack = a.Number("attack", 0.005f);
    e.release = a.Number("release", 0.02f);
    e.decay = a.Number("decay", 0);
    if (e.start < 0 || e.length <= 0 || e.attack < 0 || e.release < 0 || e.decay < 0 || e.volume < 0)
        a.statement().Fail("start=, attack=, release=, decay= and volume= must not be negative, length= must be above 0");
    return e;
}

double ReadFrequency(Args& a, const char* hzKey, const char* noteKey, double fallback) {
    // The note wins over the Hz key. If both are given, the Hz key stays unread and Args::Finish()
    // reports it.
    if (a.Has(noteKey)) return NoteFrequency(a.statement(), a.Text(noteKey));
    const double f = a.Number(hzKey, static_cast<float>(fallback));
    if (f <= 0 || f > kSampleRate / 2.0) a.statement().Fail(std::string(hzKey) + "= must lie between 0 and half the sample rate");
    return f;
}

uint32_t Seed(const std::string& text) {
    uint32_t h = 2166136261u;
    // The cast to uint8_t gives the same seed whether char is signed or not; the product wraps at
    // 32 bits.
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

void AddVoice(Mixer& mixer, const Statement& s, double soundLength, const std::string& soundName, int index) {
    Args a(s);
    const std::string& kind = s.keyword();
    if (kind == "tone") {
        const Wave wave = ReadWave(a);
        const double from = ReadFrequency(a, "freq", "note", 440);
        // Without a target key the tone holds its starting frequency.
        const double to = a.Has("to") || a.Has("tonote") ? ReadFrequency(a, "to", "tonote", from) : from;
        const std::vector<float> vib = a.Numbers("vibrato", 2, {0, 0});
        const Envelope env = ReadEnvelope(a, soundLength);
        a.Finish();
        mixer.AddTone(wave, from, to, vib[0], vib[1], env);
    } else if (kind == "noise") {
        const double smooth = a.Number("smooth", 0);
        if (smooth < 0 || smooth >= 1) s.Fail("smooth= must lie from 0 up to 1");
        const Envelope env = ReadEnvelope(a, soundLength);
        a.Finish();
        // The index gives two noises in one sound different sequences. Moving a noise among the
        // voices changes its sequence.
        mixer.AddNoise(smooth, env, Seed(soundName + "#" + std::to_string(index)));
    } else if (kind == "chord" || kind == "melody") {
        const Wave wave = ReadWave(a);
        const std::string notes = a.RequiredText("notes");
        const Envelope env = ReadEnvelope(a, soundLength);
        a.Finish();
        std::stringstream in(notes);
        std::string item;
        double at = env.start;  // a chord sounds its notes together, a melody one after another
        while (std::getline(in, item, ',')) {
            if (kind == "chord") {
                const double f = NoteFrequency(s, item);
                // Each note gets the full envelope volume, so the sum grows with the notes until
                // Mixer::Finish limits it.
                mixer.AddTone(wave, f, f, 0, 0, env);
                continue;
            }
            const size_t colon = item.find(':');
            const auto beats = colon == std::string::npos ? std::nullopt : ParseNumber(item.substr(colon + 1));
            if (!beats || *beats <= 0) s.Fail("melody notes are NOTE:SECONDS, and '" + item + "' is not");
            const std::string note = item.substr(0, colon);
            if (note != "R") {
                // Each note runs through its own attack, release and decay, with its seconds
                // replacing the envelope's length.
                Envelope e = env;
                e.start = at;
                e.length = *beats;
                const double f = NoteFrequency(s, note);
                mixer.AddTone(wave, f, f, 0, 0, e);
            }
            // Rests advance the time as well: C4:0.5,R:0.25,E4:0.5 from start 0 puts E4 at 0.75.
            at += *beats;
        }
    } else {
        s.Fail("unknown voice '" + kind + "'");
    }
}

}  // namespace

std::vector<SoundClip> SynthesizeSounds(const std::vector<Statement>& statements) {
    std::vector<SoundClip> clips;
    // These pointers refer to the caller's statements, which stay unchanged during the call.
    std::vector<const Statement*> voices;
    const Statement* head = nullptr;
    // Renders the sound gathered so far; before the first 'sound' there is none. The voices are
    // cleared for the next one.
    const auto finish = [&] {
        if (!head) return;
        Args a(*head);
        SoundClip clip;
        clip.name = a.Positional(0, "a name");
        if (a.PositionalCount() != 1) head->Fail("'sound' takes one name");
        clip.where = head->where;
        const double length = a.RequiredNumber("length");
        if (length <= 0 || length > kMaxLength) head->Fail("length= must lie between 0 and " + std::to_string(static_cast<int>(kMaxLength)) + " seconds");
        const double volume = a.Number("volume", 1);
        a.Finish();
        if (voices.empty()) head->Fail("sound '" + clip.name + "' has no voice");
        for (const SoundClip& other : clips)
            if (other.name == clip.name) head->Fail("sound '" + clip.name + "' is already made at " + other.where);
        Mixer mixer(length);
        for (size_t i = 0; i < voices.size(); ++i) AddVoice(mixer, *voices[i], length, clip.name, static_cast<int>(i));
        clip.samples = mixer.Finish(volume);
        clips.push_back(std::move(clip));
        voices.clear();
    };
    for (const Statement& s : statements) {
        if (s.keyword() == "sound") {
            finish();
            head = &s;
        } else if (!head) {
            s.Fail("'" + s.keyword() + "' comes before any 'sound'");
        } else {
            voices.push_back(&s);
        }
    }
    // The last sound has no following 'sound' to trigger its rendering.
    finish();
    return clips;
}

std::vector<uint8_t> EncodeWav(const SoundClip& clip) {
    std::vector<uint8_t> out;
    out.reserve(44 + clip.samples.size() * 2);  // the header and the samples, written once
    // Shifting the bytes out lowest first gives the little-endian order of WAV on any host.
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36. Three samples make 6 data
    // bytes, a size field of 42 and a file of 50 bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // Size of the format fields that follow, up to the "data" tag.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second; next come the bytes per sample frame and the bits per sample. These must
    // change together with the sample format.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t v : clip.samples) u16(static_cast<uint16_t>(v));
    return out;
}

}  // namespace contentgen
