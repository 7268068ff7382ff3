/*
 * Exercises a pool of water whose surface is a row of spring-like columns. A ripple sets column
 * velocities at once, and frames of the game loop then turn them into heights that spread and die
 * down. Some tests therefore read velocities straight after a ripple, while others run frames
 * first and read heights, bounds or drawn vertices. The pool is built afresh for each test,
 * centred on x 20 with its surface at y -2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneManager.h"
#include "platform/water/Water2D.h"

namespace dh {
namespace {

class Water2DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        GameObject& pool = GameObject::Create("Pool");
        pool.transform().localPosition = {20.0f, -2.0f, 0.0f};
        water = &pool.AddComponent<Water2D>();
    }
    void TearDown() override { SceneManager::Reset(); }

    void Run(float seconds)
    {
        // Rounding keeps 0.1 s at exactly 6 frames even when the float product falls slightly
        // short of a whole number.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) GameLoop::RunFrame(1.0f / 60.0f);
    }
    // Column under a world x (the pool spans 15..25 in 101 columns).
    int Column(float worldX) const { return static_cast<int>(std::lround((worldX - 15.0f) / 0.1f)); }
    // The index is not checked here, so the x must lie within the pool: 15 gives column 0, 20
    // gives 50 and 25 gives 100.
    float HeightAt(float worldX) { return water->columns().Height(Column(worldX)); }

    Water2D* water = nullptr;
};

TEST_F(Water2DTest, RippleRunsAlongTheSurfaceAndSettles)
{
    ASSERT_EQ(water->columns().Count(), 101);
    water->Ripple({20.0f, -2.0f}, 1.0f, false, false, false, false, 0.0f);
    Run(0.1f);
    EXPECT_GT(HeightAt(20.0f), 0.05f);
    // The front reaches a point 2 m away at about the wave speed (3 m/s), on both sides.
    float arrival = 0.1f;
    while (std::fabs(HeightAt(22.0f)) < 2e-3f && arrival < 2.0f) {
        Run(1.0f / 60.0f);
        arrival += 1.0f / 60.0f;
    }
    // Two metres at 3 m/s take about 0.67 s, and the limits leave room for the wave's leading edge
    // to pass the small threshold early. The loop's own limit of 2 s ends the wait if no wave
    // comes.
    EXPECT_GT(arrival, 0.4f);
    EXPECT_LT(arrival, 1.0f);
    EXPECT_NEAR(HeightAt(18.0f), HeightAt(22.0f), 1e-4f);
    Run(8.0f);
    EXPECT_LT(water->columns().Agitation(), 1e-3f);
}

TEST_F(Water2DTest, PullDownSmoothingAndEnds)
{
    WaterColumns& columns = water->columns();
    water->Ripple({20.0f, 0.0f}, 2.0f, true, false, false, true, 0.5f);
    int centre = Column(20.0f);
    // Pulling down makes the velocity negative, and smoothing halves it with each column away from
    // the centre: 16, 8, 4.
    EXPECT_FLOAT_EQ(columns.Velocity(centre), -16.0f);
    EXPECT_FLOAT_EQ(columns.Velocity(centre + 1), -8.0f);
    EXPECT_FLOAT_EQ(columns.Velocity(centre - 2), -4.0f);

    // Velocities left by the previous ripple would otherwise be mixed into the next check.
    columns.Flatten();
    water->Ripple({20.0f, 0.0f}, 1.0f, false, false, false, false, 0.5f);
    EXPECT_FLOAT_EQ(columns.Velocity(centre + 1), 0.0f);

    columns.Flatten();
    water->Ripple({14.9f, 0.0f}, 1.0f, false, false, false, true, 0.5f);
    water->Ripple({25.1f, 0.0f}, 1.0f, false, false, false, true, 0.5f);
    // Both points lie 0.1 m outside the pool, so even smoothing must not carry them into the end
    // columns.
    EXPECT_EQ(columns.Agitation(), 0.0f);
    water->Ripple({25.0f, 0.0f}, 1.0f, false, false, false, false, 0.5f);
    // The end itself still counts: x 25 maps to column 100, the last of 101.
    EXPECT_GT(columns.Velocity(100), 0.0f);
}

TEST_F(Water2DTest, SplashParticlesAndSoundOnlyWhenAsked)
{
    GameObject& splash = GameObject::Create("Splash");
    auto& particles = splash.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    // With no start on waking and no steady rate, the particle count can come only from the
    // ripple's own burst.
    particles.rateOverTime = 0.0f;
    auto& sound = splash.AddComponent<AudioSource>();
    sound.SetClip(test::SineClip(440.0f, 4800));
    water->splashParticles = &particles;
    water->splashSound = &sound;

    water->Ripple({19.0f, 0.0f}, 1.0f, false, false, false, true, 0.5f);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(sound.isPlaying());
    water->Ripple({19.0f, 0.0f}, 0.5f, false, false, true, true, 0.5f);
    EXPECT_EQ(particles.particleCount(), 6);
    // The splash object is moved to the ripple's x before it emits.
    EXPECT_FLOAT_EQ(splash.transform().position().x, 19.0f);
    EXPECT_FALSE(sound.isPlaying());
    water->Ripple({21.0f, 0.0f}, 1.0f, false, true, false, true, 0.5f);
    EXPECT_TRUE(sound.isPlaying());
    // This ripple asked for sound alone, and no frame has run since the burst, so the six earlier
    // particles are still there.
    EXPECT_EQ(particles.particleCount(), 6);
}

TEST_F(Water2DTest, SwitchedOffSurfaceHoldsStill)
{
    water->gameObject().SetActive(false);
    // A ripple on an inactive pool still stores its velocity, but the columns do not move until
    // the pool is active again.
    water->Ripple({20.0f, 0.0f}, 1.0f, false, false, false, false, 0.0f);
    Run(0.5f);
    EXPECT_EQ(HeightAt(20.0f), 0.0f);
    water->gameObject().SetActive(true);
    Run(0.1f);
    EXPECT_GT(HeightAt(20.0f), 0.05f);
}

TEST_F(Water2DTest, DrawsAFilledBodyUnderAMovingEdge)
{
    water->Ripple({20.0f, 0.0f}, 1.0f, false, false, false, false, 0.0f);
    Run(0.2f);
    Rect box = water->bounds();
    EXPECT_FLOAT_EQ(box.x, 15.0f);
    EXPECT_FLOAT_EQ(box.y, -5.0f);
    EXPECT_GT(box.yMax(), -2.0f + 0.08f + 0.01f);

    DrawList list;
    // The view is centred on the rest level, which puts it at half of 1080, y 540; smaller y is
    // higher on the screen.
    list.Begin({20.0f, -2.0f}, 100.0f, 0.0f, 1920, 1080);
    water->Draw(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].image, nullptr);
    // The 101 columns leave 100 gaps, each drawn with 12 indices, or four triangles.
    EXPECT_EQ(list.Indices().size(), 100u * 12u);
    // Translucent fill at the bottom, the raised edge above the rest level at the centre.
    const DrawVertex& bottom = list.Vertices()[3];
    EXPECT_LT(bottom.a, 255);
    // Each column owns four vertices, so column 50 begins at vertex 200.
    const DrawVertex& crest = list.Vertices()[static_cast<size_t>(Column(20.0f) * 4)];
    EXPECT_LT(crest.y, 540.0f - 5.0f);
}

} // namespace
} // namespace dh
