/*
 * Steps particle emitters by hand at 60 steps a second and compares particle counts and bounds
 * with values worked out from rate, bursts and speed. Emitters start only on an explicit Play,
 * after the test has set its fields, and a fixed seed keeps runs repeatable.
 */
#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"

namespace dh {
namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    ParticleSystem& MakeEmitter()
    {
        GameObject& object = GameObject::Create("Emitter");
        auto& emitter = object.AddComponent<ParticleSystem>();
        emitter.playOnAwake = false;
        emitter.randomSeed = 5;
        // Ten seconds outlast every run that keeps this lifetime, so no particle dies and the
        // counts are plain sums of what was emitted.
        emitter.startLifetime = {10.0f, 10.0f};
        emitter.rateOverTime = 0.0f;
        return emitter;
    }
    static void Run(ParticleSystem& emitter, float seconds)
    {
        // Rounding keeps the step count right when seconds * 60 comes out slightly below a whole
        // number.
        for (int i = 0; i < int(std::lround(seconds * 60.0f)); ++i) emitter.Simulate(1.0f / 60.0f);
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheRightCounts)
{
    ParticleSystem& emitter = MakeEmitter();
    emitter.rateOverTime = 30.0f;
    emitter.bursts = {{0.0f, 5}, {0.5f, 7}};
    emitter.duration = 1.0f;
    emitter.loop = false;
    emitter.Play();
    EXPECT_EQ(emitter.particleCount(), 5);  // the burst at 0 fires on Play
    Run(emitter, 0.5f);
    // Half a second at 30 a second gives 15, and the second burst is due exactly at 0.5.
    EXPECT_EQ(emitter.particleCount(), 5 + 7 + 15);
    Run(emitter, 1.0f);  // the one-shot ends at its duration
    // Only half of this further second lies within the duration, so the rate adds 15 more, not 30.
    EXPECT_EQ(emitter.particleCount(), 5 + 7 + 30);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isPlaying());  // its particles still live
}

TEST_F(ParticleSystemTest, LoopRefiresBurstsAndRateChangesWhilePlaying)
{
    ParticleSystem& emitter = MakeEmitter();
    emitter.bursts = {{0.25f, 4}};
    emitter.duration = 1.0f;
    emitter.Play();
    Run(emitter, 2.5f);
    EXPECT_EQ(emitter.particleCount(), 12);  // at 0.25, 1.25 and 2.25
    emitter.bursts.clear();
    emitter.rateOverTime = 60.0f;
    Run(emitter, 1.0f);
    // The 12 earlier particles plus 60 from the new rate; with the bursts cleared, nothing fires
    // at 3.25.
    EXPECT_EQ(emitter.particleCount(), 72);
}

TEST_F(ParticleSystemTest, StoppedParticlesFinishThenThePlayEnds)
{
    ParticleSystem& emitter = MakeEmitter();
    emitter.startLifetime = {0.5f, 0.5f};
    emitter.rateOverTime = 100.0f;
    emitter.Play();
    Run(emitter, 1.0f);
    // At 100 a second and half a second of life the count levels off near 50.
    EXPECT_GT(emitter.particleCount(), 40);
    emitter.Stop();
    Run(emitter, 0.25f);
    // A quarter second after the stop the younger particles are still alive; half a second later
    // all have passed their lifetime.
    EXPECT_GT(emitter.particleCount(), 0);
    Run(emitter, 0.5f);
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_FALSE(emitter.isPlaying());
    emitter.maxParticles = 10;
    emitter.Play();
    emitter.Emit(50);
    EXPECT_EQ(emitter.particleCount(), 10);
}

TEST_F(ParticleSystemTest, GravityAndDirectionMoveParticlesAndBoundsFollow)
{
    ParticleSystem& emitter = MakeEmitter();
    emitter.transform().localPosition = {3.0f, 0.0f, 0.0f};
    emitter.startSpeed = {4.0f, 4.0f};
    emitter.direction = 0.0f;
    emitter.spread = 0.0f;
    emitter.gravityModifier = 1.0f;
    emitter.Play();
    emitter.Emit(1);
    Run(emitter, 1.0f);
    const Rect box = emitter.bounds();
    // One second at speed 4 leads from x = 3 to 7, and gravity pulls down by 9.81 / 2, about 4.9.
    // The tolerances allow for particle size and stepping.
    EXPECT_NEAR(box.xMax(), 7.0f, 0.3f);
    EXPECT_NEAR(box.y, -9.81f * 0.5f, 0.35f);
    EXPECT_LE(box.x, 3.0f);  // the emitter itself stays inside
    EXPECT_GE(box.yMax(), 0.0f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles)
{
    auto positions = [this](uint32_t seed) {
        ParticleSystem& emitter = MakeEmitter();
        emitter.randomSeed = seed;
        emitter.spread = 180.0f;
        emitter.startSpeed = {1.0f, 5.0f};
        emitter.Play();
        emitter.Emit(20);
        Run(emitter, 0.5f);
        // The bounds serve as a fingerprint: they depend on where the randomly aimed particles
        // have flown. Each call builds its own emitter.
        return emitter.bounds();
    };
    EXPECT_EQ(positions(9), positions(9));
    EXPECT_NE(positions(9), positions(10));
}

} // namespace
} // namespace dh
