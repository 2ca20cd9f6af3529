/*
 * Emits particles, ages them and removes them when their lifetime is over. Awake registers the
 * system with the animation system, and Advance then moves the living particles before it emits
 * those due in the same step. emitting_ says that new particles are still produced, while playing_
 * stays set after a stop until the last one has died.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/animation/AnimationSystem.h"

namespace rt {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

void ParticleSystem::Awake() { Engine::Current().animation().Register(this); }

void ParticleSystem::Start() {
    if (settings.playOnAwake) Play(false);
}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) return fn(*this);
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        ps.playing_ = true;
        ps.emitting_ = true;
        // Restarts the cycle, so bursts at time 0 are due again, and drops any fraction of a
        // particle still owed.
        ps.cycleNs_ = 0;
        ps.rateCarry_ = 0;
        ps.startedFrame_ = Engine::Current().clock().frame;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& ps) {
        ps.emitting_ = false;
        if (clear) ps.particles_.clear();
        // With particles left, playing_ stays on and Advance clears it once they are gone.
        ps.playing_ = !ps.particles_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        ps.particles_.clear();
        if (!ps.emitting_) ps.playing_ = false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) {
        return ps.isActiveAndEnabled() && !ps.IsDestroying() && (ps.emitting_ || !ps.particles_.empty());
    };
    if (!withChildren) return alive(*this);
    const auto tree = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(tree.begin(), tree.end(), [&](const ParticleSystem* ps) { return alive(*ps); });
}

void ParticleSystem::Emit(int count) {
    RandomSource& random = Engine::Current().random();
    // Particles beyond the limit are dropped, not postponed: with 998 alive and a limit of 1000, a
    // count of 5 adds 2.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // 90 degrees is straight up, so a spread of 60 gives angles from 60 to 120.
        const float angle = (90 + random.Range(-0.5f, 0.5f) * settings.spreadDegrees) * kDegToRad;
        Particle p;
        p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * settings.startSpeed;
        p.lifetime = settings.startLifetime;
        // Size and colour are set as for age 0, because Simulate does not touch a new particle
        // until the next step.
        p.size = settings.startSize * settings.sizeAtStart;
        const Color c = settings.colorAtStart;
        p.color = {settings.startColor.r * c.r, settings.startColor.g * c.g, settings.startColor.b * c.b,
                   settings.startColor.a * c.a};
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity acts within the same step: from rest, -10
        // over 0.1 s gives a speed of -1 and a move of -0.1.
        p.velocity = p.velocity + settings.gravity * dt;
        p.position = p.position + p.velocity * dt;
        // A lifetime of zero counts as fully aged, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        p.size = settings.startSize * (settings.sizeAtStart + (settings.sizeAtEnd - settings.sizeAtStart) * t);
        const Color c = Lerp(settings.colorAtStart, settings.colorAtEnd, t);
        p.color = {settings.startColor.r * c.r, settings.startColor.g * c.g, settings.startColor.b * c.b,
                   settings.startColor.a * c.a};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    // Particles emitted by hand live out their lives even when the system is not playing.
    if ((!playing_ && particles_.empty()) || startedFrame_ == Engine::Current().clock().frame) return;
    const int64_t deltaNs = settings.unscaledTime ? unscaledDeltaNs : scaledDeltaNs;
    const float dt = static_cast<float>(static_cast<double>(deltaNs) * 1e-9);
    Simulate(dt);
    if (playing_ && emitting_) {
        // At least one nanosecond, since it is used as a divisor below.
        const int64_t durationNs = std::max<int64_t>(SecondsToNs(settings.duration), 1);
        // The step covers from up to but not including to, so a burst on the border of two steps
        // fires once. In a 1 s loop, a step from 0.9 to 1.1 s reaches cycle 1 and fires its burst
        // at time 0.
        const int64_t from = cycleNs_, to = cycleNs_ + deltaNs;
        // Bursts due in the time this step covers, cycle by cycle for a loop.
        const int64_t lastCycle = settings.looping ? to / durationNs : 0;
        for (int64_t cycle = 0; cycle <= lastCycle; ++cycle)
            for (const ParticleBurst& b : settings.bursts) {
                const int64_t at = cycle * durationNs + SecondsToNs(b.time);
                if (at >= from && at < to && (settings.looping || at < durationNs)) Emit(b.count);
            }
        // A single run emits only for the time before its end: with a duration of 1 s, a step from
        // 0.9 to 1.1 s counts 0.1 s.
        const int64_t emitNs = settings.looping ? deltaNs : std::max<int64_t>(std::min(to, durationNs) - from, 0);
        // At 10 per second, steps of 0.016 s add 0.16 each; the seventh reaches 1.12, emits one
        // particle and carries 0.12 over.
        rateCarry_ += settings.rateOverTime * static_cast<float>(static_cast<double>(emitNs) * 1e-9);
        const int count = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(count);
        Emit(count);
        // A loop keeps the time past the border, so 1.1 s of a 1 s cycle continues at 0.1 s.
        cycleNs_ = settings.looping ? to % durationNs : to;
        if (!settings.looping && cycleNs_ >= durationNs) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace rt
