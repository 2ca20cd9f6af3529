// A particle emitter on an object: emits at a rate and in bursts for its duration (once or
// looping), and moves each particle by its speed and gravity over its lifetime while its size
// and colour change over life. Play, Stop and Clear reach the child systems of the object's
// children too, and IsAlive covers them, so that the game can wait for an effect to finish.
// Stepped in the loop's animation phase; a system played during a frame first moves in the next.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Math.h"

namespace rt {

struct ParticleBurst {
    float time = 0;  ///< seconds into each cycle
    int count = 1;
};

struct ParticleSettings {
    float duration = 1;        ///< seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = false;  ///< play (this system only) when it starts
    bool unscaledTime = false;
    float startLifetime = 1;   ///< seconds each particle lives
    float startSpeed = 5;      ///< units per second
    float startSize = 1;
    Color startColor = Color::White();
    float rateOverTime = 10;   ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    Vec3 gravity{};            ///< acceleration in units per second squared
    float spreadDegrees = 360; ///< directions within this cone around +y
    float sizeAtStart = 1, sizeAtEnd = 1;  ///< size over life, as factors of startSize
    Color colorAtStart = Color::White(), colorAtEnd = Color::White();  ///< colour over life, times startColor
};

struct Particle {
    Vec3 position;  ///< local to the system's object
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    Color color = Color::White();
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    void Awake() override;
    void Start() override;

    /// Starts emitting from the beginning of a cycle; particles already alive go on.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles run out their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emitting or with live particles, this system or (with children) any child system that is
    /// active; an inactive or dying system is never alive, since it cannot finish.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Emits `count` particles now.
    void Emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Called by the animation system once per frame.
    void Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs);

private:
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    int64_t cycleNs_ = 0;        // time into the current cycle
    int64_t startedFrame_ = -1;
    float rateCarry_ = 0;        // fractional particles owed by the rate
};

}  // namespace rt
