/*
 * Drives particle systems frame by frame on the headless clock and checks their counts, motion,
 * lifetimes and the link between parent and child systems. Each test changes the settings after
 * the component is added and before the first frame. Play only arms a system, and particles appear
 * when a frame advances.
 */
#include "runtime/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::ParticleSystem;

class ParticleSystemTest : public brimtest::HeadlessFixture {
protected:
    ParticleSystem* Make(const char* name, rt::Transform* parent = nullptr) {
        auto* ps = rt::GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->settings.duration = 1;
        // With no steady rate, a test gets only the bursts it asks for, which keeps the expected
        // counts small and exact.
        ps->settings.rateOverTime = 0;
        ps->settings.startLifetime = 0.5f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndRateForItsDurationThenRunsOut) {
    ParticleSystem* ps = Make("pop");
    ps->settings.bursts = {{0, 5}, {0.5f, 3}};
    ps->settings.rateOverTime = 10;
    ps->settings.startLifetime = 2;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 0);  // first moves in the next frame
    AdvanceFrames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    AdvanceFrames(59);
    // Five at the start, three at half a second, and ten from a rate of 10 over the 1 s duration.
    // The 2 s lifetime keeps the earliest ones alive for the count.
    EXPECT_EQ(ps->particleCount(), 5 + 3 + 10);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    Advance(2.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveByTheirSpeedAndGravityAndChangeOverLife) {
    ParticleSystem* ps = Make("spark");
    ps->settings.spreadDegrees = 0;  // straight up
    ps->settings.startSpeed = 60;
    ps->settings.gravity = {0, -120, 0};
    ps->settings.startLifetime = 1;
    ps->settings.startSize = 2;
    ps->settings.sizeAtEnd = 0;
    ps->settings.colorAtEnd = rt::Color::Clear();
    ps->settings.bursts = {{0, 1}};
    ps->Play();
    // This frame only brings the particle into being; the half second after it is what ages the
    // particle.
    AdvanceFrames(1);
    Advance(0.5);
    ASSERT_EQ(ps->particleCount(), 1);
    const rt::Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 0, 1e-4);
    // 60 - 120 * 0.5 = 0, so the climb has just stopped. The height is 60 * 0.5 - 60 * 0.25 = 15,
    // and halfway through life the size has gone from 2 to 1.
    EXPECT_NEAR(p.velocity.y, 0, 1.0f);  // at the top of its arc
    EXPECT_NEAR(p.position.y, 15, 1.5f);
    EXPECT_NEAR(p.size, 1, 0.05f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystemsAndAliveCoversThem) {
    ParticleSystem* root = Make("effect");
    ParticleSystem* child = Make("trail", root->transform());
    ParticleSystem* hidden = Make("hidden", root->transform());
    hidden->gameObject()->SetActive(false);
    root->settings.bursts = {{0, 1}};
    child->settings.bursts = {{0, 1}};
    child->settings.startLifetime = 2;
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    AdvanceFrames(1);
    Advance(1.2);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive());  // the child's particle still lives
    root->Clear();
    EXPECT_FALSE(root->IsAlive());  // and the inactive child never counts
    root->settings.looping = true;
    root->Play();
    AdvanceFrames(1);
    Advance(5);
    // The child's single particle is long gone after 5 s, so it is the looping root that counts as
    // alive here.
    EXPECT_TRUE(root->IsAlive());
    root->Stop();
    EXPECT_FALSE(root->isEmitting());
    EXPECT_FALSE(child->isEmitting());
    // A plain Stop ends emission but leaves existing particles to live out their time, up to 2 s
    // for the child's.
    Advance(2.1);
    EXPECT_FALSE(root->IsAlive());
    root->Play(false);
    AdvanceFrames(1);
    EXPECT_FALSE(child->isPlaying());
    // Here the particles are dropped too, so the system is dead without another frame.
    root->Stop(true, true);
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheSystemStartsAndLoopingBurstsRepeat) {
    ParticleSystem* ps = Make("ambient");
    ps->settings.playOnAwake = true;
    ps->settings.looping = true;
    ps->settings.duration = 0.5f;
    ps->settings.bursts = {{0, 2}};
    ps->settings.startLifetime = 10;
    // playOnAwake was set after AddComponent had returned, so it has to be read when the system
    // starts, not when it is added.
    AdvanceFrames(2);
    EXPECT_TRUE(ps->isPlaying());
    Advance(1.01);
    EXPECT_EQ(ps->particleCount(), 6);  // at 0, 0.5 and 1.0 s
}

}  // namespace
